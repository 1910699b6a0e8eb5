/*
 * Judges generated waves by simple measures: the number of sign changes stands for pitch, the
 * first and last samples show clicks, and whole sample lists show repeatability.
 */
#include "sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
int zeroCrossings(const Wave& wave) {
  int count = 0;
  const auto& s = wave.samples();
  for (std::size_t i = 1; i < s.size(); ++i) count += (s[i - 1] < 0) != (s[i] < 0);
  return count;
}

TEST(SynthTest, TonesHaveTheirPitchAndEndInSilence) {
  const Wave a4 = synth::tone(synth::noteFrequency(69), 1.0, synth::Shape::sine,
                              {.attack = 0.01, .decay = 0.1, .sustain = 0.8, .release = 0.1});
  // Note 69 is 440 Hz and a sine changes sign twice a cycle, which makes 880 in one second.
  EXPECT_NEAR(zeroCrossings(a4), 880, 4);
  EXPECT_NEAR(a4.samples().back(), 0, 1e-3) << "no click at the end";
  EXPECT_NEAR(a4.samples().front(), 0, 1e-3);
  const Wave up = synth::glide(200, 800, 1.0);
  const Wave firstHalf(std::vector<float>(up.samples().begin(), up.samples().begin() + 11025));
  // The pitch rises all the way, so the first half holds less than half of the crossings.
  EXPECT_LT(zeroCrossings(firstHalf) * 2, zeroCrossings(up));
}

TEST(SynthTest, NoiseDependsOnlyOnItsSeed) {
  EXPECT_EQ(synth::noise(0.2, 0.5, 7).samples(), synth::noise(0.2, 0.5, 7).samples());
  EXPECT_NE(synth::noise(0.2, 0.5, 7).samples(), synth::noise(0.2, 0.5, 8).samples());
}

TEST(SynthTest, MixingPlacesSoundsInTimeAndGrowsTheWave) {
  Wave wave(0.1);
  Wave blip(std::vector<float>(100, 0.5f));
  // The blip starts where the 0.1 s wave ends, so all its 100 samples are added length; the gain
  // of 2 turns 0.5 into 1.0.
  wave.mix(blip, 0.1, 2);
  EXPECT_EQ(wave.samples().size(), static_cast<std::size_t>(0.1 * Wave::kRate) + 100);
  EXPECT_FLOAT_EQ(wave.samples().back(), 1.0f);
  EXPECT_FLOAT_EQ(wave.samples()[10], 0.0f);
  wave.normalize(0.5);
  EXPECT_FLOAT_EQ(wave.samples().back(), 0.5f);
}

}  // namespace
