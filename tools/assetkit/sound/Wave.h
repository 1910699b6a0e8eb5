#pragma once

#include <vector>

// Mono sound as float samples in -1..1 at the kit's one rate, with the edits sounds are
// built from.
class Wave {
 public:
  static constexpr int kRate = 22050;

  Wave() = default;
  explicit Wave(double seconds);
  explicit Wave(std::vector<float> samples) : samples_(std::move(samples)) {}

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return double(samples_.size()) / kRate; }

  // Adds the other sound starting at the given time, growing this one when needed.
  Wave& mix(const Wave& other, double atSeconds, double gain = 1);
  Wave& append(const Wave& other, double gapSeconds = 0);
  Wave& gain(double factor);
  // Scales so that the loudest sample reaches the peak; silence stays silence. Sounds are
  // made at full scale: writing them leaves the music its headroom (sound/Levels.h).
  Wave& normalize(double peak = 1);
  // Cuts the quiet before the first and after the last sample louder than the threshold (a
  // share of the peak), keeping a margin so that soft onsets and endings stay whole.
  Wave& trimSilence(double threshold = 0.02, double marginSeconds = 0.03);
  // Evens out the loudest moments as a voice-over's limiter does: where a sample would pass
  // the threshold the gain dips just enough, from 5 ms ahead, and recovers over 80 ms, so
  // the peaks come down to the threshold and the rest keeps its level.
  Wave& limit(double threshold);
  // Linear fades at both ends, so no sound starts or stops with a click.
  Wave& fade(double inSeconds, double outSeconds);

 private:
  std::vector<float> samples_;
};
