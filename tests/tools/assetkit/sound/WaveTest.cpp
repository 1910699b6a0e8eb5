/*
 * Runs trimming and limiting on waves of known level; burstInSilence() and the limiter test flip
 * the sign from sample to sample, so the absolute value of a single sample gives the level at that
 * moment.
 */
#include "sound/Wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// Quiet, one loud stretch from 0.5 s to 0.6 s, quiet again until 1 s.
Wave burstInSilence(float floor) {
  Wave wave(1.0);
  for (std::size_t i = 0; i < wave.samples().size(); ++i)
    wave.samples()[i] = i % 2 ? floor : -floor;
  for (std::size_t i = Wave::kRate / 2; i < Wave::kRate * 6 / 10; ++i)
    wave.samples()[i] = i % 2 ? 0.8f : -0.8f;
  return wave;
}

TEST(WaveTest, TrimmingKeepsTheSoundAndAMarginOfItsQuiet) {
  Wave wave = burstInSilence(0.001f);
  wave.trimSilence(0.02, 0.03);
  // 0.1 s of burst with 0.03 s on each side makes 0.16 s, give or take two samples of rounding.
  EXPECT_NEAR(wave.seconds(), 0.1 + 2 * 0.03, 2.0 / Wave::kRate);
  EXPECT_FLOAT_EQ(std::abs(wave.samples()[Wave::kRate * 3 / 100 + 1]), 0.8f)
      << "the loud part starts right after the margin";
}

TEST(WaveTest, TrimmingStopsAtTheEndsAndEmptiesSilence) {
  Wave loudThroughout(std::vector<float>(100, 0.5f));
  EXPECT_EQ(loudThroughout.trimSilence().samples().size(), 100u)
      << "no margin to add past the ends";
  Wave silence(0.5);
  // Nothing reaches the default threshold, so no samples are left, not even a margin.
  EXPECT_TRUE(silence.trimSilence().samples().empty());
  Wave noiseFloorOnly = burstInSilence(0.001f);
  EXPECT_DOUBLE_EQ(noiseFloorOnly.trimSilence(0.0001).seconds(), 1.0)
      << "a threshold under the floor keeps everything";
}

TEST(WaveTest, TheLimiterTakesThePeaksDownAndLeavesTheRest) {
  // A steady tone at 0.3 with a 10 ms burst to 0.9 at 0.5 s.
  Wave wave(1.0);
  // A reference to the wave's own samples, so the reads after limit() see the limited values.
  auto& s = wave.samples();
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = i % 2 ? 0.3f : -0.3f;
  const std::size_t burst = Wave::kRate / 2;
  for (std::size_t i = burst; i < burst + Wave::kRate / 100; ++i) s[i] = i % 2 ? 0.9f : -0.9f;
  wave.limit(0.45);
  float peak = 0;
  for (float sample : s) peak = std::max(peak, std::abs(sample));
  EXPECT_NEAR(peak, 0.45f, 1e-4);
  // 10 ms ahead the gain is still 1; 1 ms ahead it is already on its way to the 0.5 that takes 0.9
  // down to 0.45; 200 ms after the start of the burst it is back at 1.
  EXPECT_FLOAT_EQ(std::abs(s[burst - Wave::kRate / 100]), 0.3f) << "untouched before the dip";
  EXPECT_LT(std::abs(s[burst - Wave::kRate / 1000]), 0.3f) << "the dip starts ahead";
  EXPECT_FLOAT_EQ(std::abs(s[burst + Wave::kRate * 2 / 10]), 0.3f) << "recovered after it";
}

}  // namespace
