#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>

namespace loudness {

double decibels(double level) {
  return 20 * std::log10(std::max(level, 1e-9));
}

double rms(const PcmAudio& audio) {
  if (audio.samples.empty()) return 0;
  double sum = 0;
  for (float sample : audio.samples) sum += double(sample) * sample;
  return std::sqrt(sum / audio.samples.size());
}

std::optional<PcmAudio> startedTogether(const std::vector<PcmAudio>& sounds) {
  if (sounds.empty()) return PcmAudio{};
  PcmAudio mix{.rate = sounds.front().rate, .channels = sounds.front().channels, .samples = {}};
  for (const PcmAudio& sound : sounds) {
    if (sound.rate != mix.rate || sound.channels != mix.channels) return std::nullopt;
    if (mix.samples.size() < sound.samples.size()) mix.samples.resize(sound.samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) mix.samples[i] += sound.samples[i];
  }
  return mix;
}

}  // namespace loudness
