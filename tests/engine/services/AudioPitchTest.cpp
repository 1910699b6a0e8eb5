/*
 * Checks that changing the pitch of raw samples multiplies their frequency by the pitch and
 * divides their length by it. Each case makes one second of a sine, passes its bytes through
 * changePitch, and measures the length, the loudness at the end and the frequency of what comes
 * back.
 */
#include "engine/services/AudioPitch.h"

#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = 44100;
// One period is exactly 100 frames at this rate, so the second ends on a whole number of periods.
constexpr double kToneFrequency = 441.0;

// One second of a sine in 16-bit interleaved frames, the same on every channel.
std::vector<uint8_t> tone(int channels) {
  std::vector<int16_t> samples;
  for (int frame = 0; frame < kRate; ++frame) {
    const double phase = 2.0 * std::numbers::pi * kToneFrequency * frame / kRate;
    for (int channel = 0; channel < channels; ++channel)
      samples.push_back(static_cast<int16_t>(std::lround(10000.0 * std::sin(phase))));
  }
  std::vector<uint8_t> bytes(samples.size() * sizeof(int16_t));
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

// Rising zero crossings of the first channel per second of the result.
double frequencyOf(const std::vector<uint8_t>& bytes, int channels) {
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  int crossings = 0;
  for (size_t frame = 1; frame < frames; ++frame) {
    // Samples of the first channel stand at multiples of the channel count. The zero that opens
    // the tone is no crossing, so the unchanged tone counts 440 and not 441. At pitch 2 that loss
    // is about 2 Hz of 882, within the tolerance of 4.41 Hz used below.
    if (samples[(frame - 1) * channels] < 0 && samples[frame * channels] >= 0) ++crossings;
  }
  // The duration follows from the frame count: 29400 frames are 2/3 s, so 441 crossings in them
  // mean 661.5 Hz.
  return crossings / (static_cast<double>(frames) / kRate);
}

struct PitchCase {
  float pitch;
  int channels;
};

class AudioPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(AudioPitchTest, ChangesLengthAndFrequencyByThePitch) {
  const auto [pitch, channels] = GetParam();
  const std::vector<uint8_t> original = tone(channels);
  const std::vector<uint8_t> changed =
      changePitch(original.data(), original.size(), AUDIO_S16SYS, kRate, channels, pitch);
  ASSERT_FALSE(changed.empty());
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels);
  // Pitch 1.5 leaves 44100 / 1.5 = 29400 frames, which is 117600 bytes in stereo.
  EXPECT_EQ(changed.size(), frameBytes * static_cast<size_t>(std::lround(kRate / pitch)));
  // The end of the sound is there, not cut off or replaced by silence.
  int16_t last[512];
  // The 1024 bytes hold 256 stereo or 512 mono frames. The longest stereo period is 200 frames, at
  // pitch 0.5, so a peak near 10000 has to fall inside.
  std::memcpy(last, changed.data() + changed.size() - sizeof(last), sizeof(last));
  EXPECT_GT(*std::max_element(std::begin(last), std::end(last)), 5000);
  EXPECT_NEAR(frequencyOf(changed, channels), kToneFrequency * pitch, kToneFrequency * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioPitchTest,
                         ::testing::Values(PitchCase{1.5f, 2}, PitchCase{0.5f, 2},
                                           PitchCase{2.0f, 1}, PitchCase{0.8f, 1}));

TEST(AudioPitchEdgeTest, NothingComesOfNoSamplesOrANonsensePitch) {
  const std::vector<uint8_t> original = tone(1);
  EXPECT_TRUE(changePitch(original.data(), 0, AUDIO_S16SYS, kRate, 1, 1.5f).empty());
  // The length is divided by the pitch, so a pitch of zero has no finite length; the answer is
  // empty, as it is for no samples.
  EXPECT_TRUE(changePitch(original.data(), original.size(), AUDIO_S16SYS, kRate, 1, 0.0f).empty());
}

}  // namespace
}  // namespace engine
