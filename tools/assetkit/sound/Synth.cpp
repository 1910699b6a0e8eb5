/*
 * Renders raw sounds sample by sample: an oscillator or a seeded noise generator fills a new Wave,
 * and an envelope then scales it in place. A steady tone is a glide between equal frequencies, so
 * both share one oscillator loop. No state outlives a call, so equal arguments give equal samples.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

double waveform(Shape shape, double phase) {
  const double unit = phase - std::floor(phase);
  switch (shape) {
    case Shape::sine:
      return std::sin(kTwoPi * unit);
    case Shape::triangle:
      return 4 * std::abs(unit - 0.5) - 1;
    case Shape::square:
      return unit < 0.5 ? 0.7 : -0.7;
    case Shape::saw:
      return 2 * unit - 1;
  }
  return 0;
}

double envelopeLevel(const Envelope& e, double t, double length) {
  // The strict comparisons skip a stage of zero length, so an attack or decay of 0 never divides
  // by zero.
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  // With the default envelope a 0.2 s note starts its release at 0.15 s and is down to 0.35 at
  // 0.175 s.
  const double releaseStart = length - e.release;
  if (t > releaseStart) return e.sustain * std::max(0.0, (length - t) / e.release);
  return e.sustain;
}
}  // namespace

double noteFrequency(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Wave tone(double frequency, double seconds, Shape shapeKind, Envelope envelope) {
  return glide(frequency, frequency, seconds, shapeKind, envelope);
}

Wave glide(double from, double to, double seconds, Shape shapeKind, Envelope envelope) {
  Wave wave(seconds);
  std::vector<float>& samples = wave.samples();
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double progress = double(i) / std::max<std::size_t>(1, samples.size());
    // Equal times cover equal ratios: 200 to 800 Hz passes 400 halfway. Both ends must be above
    // zero.
    const double frequency = from * std::pow(to / from, progress);
    samples[i] = static_cast<float>(waveform(shapeKind, phase));
    // Summing the phase in cycles keeps the waveform continuous while the frequency changes.
    phase += frequency / Wave::kRate;
  }
  shape(wave, envelope);
  return wave;
}

Wave noise(double seconds, double brightness, unsigned seed, Envelope envelope) {
  Wave wave(seconds);
  unsigned state = seed * 2654435761u + 1;
  double smoothed = 0;
  for (float& sample : wave.samples()) {
    state = state * 1664525u + 1013904223u;
    const double white = (state >> 8) / double(1u << 24) * 2 - 1;
    smoothed += brightness * (white - smoothed);
    sample = static_cast<float>(smoothed);
  }
  // Smoothing shrinks the swing, so dark noise is brought up to the same peak before the envelope.
  wave.normalize(0.8);
  shape(wave, envelope);
  return wave;
}

void shape(Wave& wave, Envelope envelope) {
  std::vector<float>& samples = wave.samples();
  const double length = wave.seconds();
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= static_cast<float>(envelopeLevel(envelope, double(i) / Wave::kRate, length));
}

void lowPass(Wave& wave, double cutoff) {
  const double alpha = 1 - std::exp(-kTwoPi * cutoff / Wave::kRate);
  double state = 0;
  for (float& sample : wave.samples()) {
    state += alpha * (sample - state);
    sample = static_cast<float>(state);
  }
}

}  // namespace synth
