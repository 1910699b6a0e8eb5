#include <gtest/gtest.h>

#include "sound/MusicRender.h"

namespace {
TEST(MusicLoopTest, WhatRingsPastTheEndPlaysOverTheStart) {
  // Three stereo frames of loop and two frames of tail.
  const PcmAudio rendered{
      .rate = 4, .channels = 2, .samples = {1, 2, 3, 4, 5, 6, 0.5f, 0.25f, 7, 8}};
  const PcmAudio loop = foldIntoLoop(rendered, 3);
  EXPECT_EQ(loop.frames(), 3u);
  EXPECT_EQ(loop.samples, (std::vector<float>{1.5f, 2.25f, 10, 12, 5, 6}))
      << "each channel onto itself";
}

}  // namespace
