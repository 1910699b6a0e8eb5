/*
 * Edits a mono sound in place, each edit returning the same object so that calls chain in the
 * order written. Times become sample counts at the shared rate, with fractions dropped. Peaks are
 * measured afresh on each call, so normalizing after limiting raises the whole sound.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>

// The new samples are zero, which is silence to mix into; a negative length gives an empty sound.
Wave::Wave(double seconds) : samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kRate)) {}

Wave& Wave::mix(const Wave& other, double atSeconds, double gain) {
  const std::size_t start = static_cast<std::size_t>(std::max(0.0, atSeconds) * kRate);
  if (samples_.size() < start + other.samples_.size())
    samples_.resize(start + other.samples_.size());
  for (std::size_t i = 0; i < other.samples_.size(); ++i)
    samples_[start + i] += static_cast<float>(other.samples_[i] * gain);
  return *this;
}

Wave& Wave::append(const Wave& other, double gapSeconds) {
  // A negative gap overlaps the sounds: after 1 s, a gap of -0.2 starts the other at 0.8 s.
  return mix(other, seconds() + gapSeconds);
}

Wave& Wave::gain(double factor) {
  for (float& sample : samples_) sample = static_cast<float>(sample * factor);
  return *this;
}

Wave& Wave::normalize(double peak) {
  float loudest = 0;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  // Near silence is left alone, as dividing by its tiny peak would blow it up.
  if (loudest > 1e-6f) gain(peak / loudest);
  return *this;
}

Wave& Wave::trimSilence(double threshold, double marginSeconds) {
  float loudest = 0;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  const auto isHeard = [limit = loudest * threshold](float s) { return std::abs(s) > limit; };
  const auto first = std::find_if(samples_.begin(), samples_.end(), isHeard);
  if (loudest <= 0 || first == samples_.end()) {
    samples_.clear();
    return *this;
  }
  // The base of a reverse iterator points one past the sample found, just what an end needs.
  const auto last = std::find_if(samples_.rbegin(), samples_.rend(), isHeard).base();
  const auto margin = static_cast<std::ptrdiff_t>(marginSeconds * kRate);
  const auto begin = first - std::min(margin, first - samples_.begin());
  const auto end = last + std::min(margin, samples_.end() - last);
  samples_ = std::vector<float>(begin, end);
  return *this;
}

Wave& Wave::limit(double threshold) {
  const auto ahead = static_cast<std::size_t>(0.005 * kRate);
  const double recoveryPerSample = 1.0 / (0.08 * kRate);
  std::vector<double> gains(samples_.size(), 1.0);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const double level = std::abs(samples_[i]);
    if (level <= threshold) continue;
    const double needed = threshold / level;
    for (std::size_t j = i - std::min(i, ahead); j <= i; ++j)
      gains[j] = std::min(gains[j], needed + (1 - needed) * double(i - j) / ahead);
  }
  // Recovery rises by at most 1/1764 per sample, so from 0.5 it takes 40 ms. This pass only lowers
  // gains, so peaks stay within the threshold.
  for (std::size_t i = 1; i < gains.size(); ++i)
    gains[i] = std::min(gains[i], gains[i - 1] + recoveryPerSample);
  for (std::size_t i = 0; i < samples_.size(); ++i)
    samples_[i] = static_cast<float>(samples_[i] * gains[i]);
  return *this;
}

Wave& Wave::fade(double inSeconds, double outSeconds) {
  const std::size_t n = samples_.size();
  const std::size_t fadeIn = std::min(n, static_cast<std::size_t>(inSeconds * kRate));
  const std::size_t fadeOut = std::min(n, static_cast<std::size_t>(outSeconds * kRate));
  for (std::size_t i = 0; i < fadeIn; ++i) samples_[i] *= float(i) / fadeIn;
  // Counted from the end, so the very last sample becomes zero.
  for (std::size_t i = 0; i < fadeOut; ++i) samples_[n - 1 - i] *= float(i) / fadeOut;
  return *this;
}
