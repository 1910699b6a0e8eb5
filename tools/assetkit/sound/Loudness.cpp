/*
 * Measures and adds up buffers of interleaved samples. Levels come back linear, with 0 for an
 * empty buffer, and decibels converts them as a separate step. activeRms works in two passes: the
 * mean energy of each window, then an average over the windows near the loudest.
 */
#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>

namespace loudness {

double decibels(double level) {
  // The floor keeps log10 away from zero, so silence gives -180.
  return 20 * std::log10(std::max(level, 1e-9));
}

double rms(const PcmAudio& audio) {
  if (audio.samples.empty()) return 0;
  double sum = 0;
  for (float sample : audio.samples) sum += double(sample) * sample;
  return std::sqrt(sum / audio.samples.size());
}

double activeRms(const PcmAudio& audio) {
  // At 44100 Hz stereo this is 4410 samples; the minimum of 1 keeps the loop below advancing.
  const std::size_t window =
      std::max<std::size_t>(1, static_cast<std::size_t>(audio.rate * audio.channels / 20));
  std::vector<double> energies;
  for (std::size_t start = 0; start < audio.samples.size(); start += window) {
    const std::size_t end = std::min(audio.samples.size(), start + window);
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) sum += double(audio.samples[i]) * audio.samples[i];
    energies.push_back(sum / (end - start));
  }
  if (energies.empty()) return 0;
  // 20 dB down in level is a hundredth in energy.
  const double heard = *std::max_element(energies.begin(), energies.end()) / 100;
  double sum = 0;
  int count = 0;
  // The loudest window passes even in silence, where the limit is 0, so count is at least 1.
  for (double energy : energies)
    if (energy >= heard) sum += energy, ++count;
  return std::sqrt(sum / count);
}

std::optional<PcmAudio> startedTogether(const std::vector<PcmAudio>& sounds) {
  if (sounds.empty()) return PcmAudio{};
  PcmAudio mix{.rate = sounds.front().rate, .channels = sounds.front().channels, .samples = {}};
  for (const PcmAudio& sound : sounds) {
    if (sound.rate != mix.rate || sound.channels != mix.channels) return std::nullopt;
    // Growing adds zeros, so sounds may differ in length; the sum is not limited and can pass 1.
    if (mix.samples.size() < sound.samples.size()) mix.samples.resize(sound.samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) mix.samples[i] += sound.samples[i];
  }
  return mix;
}

}  // namespace loudness
