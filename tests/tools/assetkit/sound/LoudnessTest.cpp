#include "sound/Loudness.h"

#include <gtest/gtest.h>

namespace {
TEST(LoudnessTest, SoundsStartedTogetherAddUp) {
  const PcmAudio a{.rate = 22050, .channels = 1, .samples = {0.5f, -0.5f, 0.25f}};
  const PcmAudio b{.rate = 22050, .channels = 1, .samples = {0.25f}};
  const auto mix = loudness::startedTogether({a, b});
  ASSERT_TRUE(mix);
  EXPECT_EQ(mix->samples, (std::vector<float>{0.75f, -0.5f, 0.25f}));
  EXPECT_FLOAT_EQ(mix->peak(), 0.75f);
  const PcmAudio otherRate{.rate = 44100, .channels = 1, .samples = {0.25f}};
  EXPECT_FALSE(loudness::startedTogether({a, otherRate}));
  EXPECT_NEAR(loudness::decibels(0.5), -6.02, 0.01);
  EXPECT_NEAR(loudness::rms({.rate = 1, .channels = 1, .samples = {0.5f, -0.5f}}), 0.5, 1e-9);
}

}  // namespace
