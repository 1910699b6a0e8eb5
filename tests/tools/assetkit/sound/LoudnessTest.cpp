/*
 * Feeds small hand-made sample lists to the loudness functions and compares their mixes and levels
 * with values worked out by hand.
 */
#include "sound/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
TEST(LoudnessTest, SoundsStartedTogetherAddUp) {
  const PcmAudio a{.rate = 22050, .channels = 1, .samples = {0.5f, -0.5f, 0.25f}};
  const PcmAudio b{.rate = 22050, .channels = 1, .samples = {0.25f}};
  const auto mix = loudness::startedTogether({a, b});
  ASSERT_TRUE(mix);
  // The shorter sound adds nothing once it has ended: 0.5 + 0.25 gives 0.75 and the other two
  // samples stay.
  EXPECT_EQ(mix->samples, (std::vector<float>{0.75f, -0.5f, 0.25f}));
  EXPECT_FLOAT_EQ(mix->peak(), 0.75f);
  const PcmAudio otherRate{.rate = 44100, .channels = 1, .samples = {0.25f}};
  EXPECT_FALSE(loudness::startedTogether({a, otherRate}));
  EXPECT_NEAR(loudness::decibels(0.5), -6.02, 0.01);
  EXPECT_NEAR(loudness::rms({.rate = 1, .channels = 1, .samples = {0.5f, -0.5f}}), 0.5, 1e-9);
}

TEST(LoudnessTest, TheSpeechLevelLeavesThePausesOut) {
  // 0.1 s at 0.5, 0.2 s of pause with a faint floor, 0.1 s at 0.25.
  PcmAudio line{.rate = 1000, .channels = 1, .samples = {}};
  line.samples.insert(line.samples.end(), 100, 0.5f);
  line.samples.insert(line.samples.end(), 200, 0.001f);
  line.samples.insert(line.samples.end(), 100, -0.25f);
  // The two loud stretches average (0.25 + 0.0625) / 2 in power, a level of about 0.395; over all
  // 400 samples it is about 0.280, or 0.71 of that, hence the bound of 0.75 below.
  EXPECT_NEAR(loudness::activeRms(line), std::sqrt((0.25 + 0.0625) / 2), 1e-6);
  EXPECT_LT(loudness::rms(line), loudness::activeRms(line) * 0.75);
}

}  // namespace
