/*
 * Builds short effects by mixing synthesized tones, glides and noise into one Wave. bell is the
 * shared voice: chime repeats it at even steps and sparkle scatters it over time. pop and tick
 * instead lay a brief burst of noise over a pitched body.
 */
#include "sound/Recipes.h"

#include <cmath>

#include "sound/Synth.h"

namespace recipes {

Wave bell(int midiNote, double seconds, double brightness) {
  const double frequency = synth::noteFrequency(midiNote);
  Wave note = synth::tone(frequency, seconds, synth::Shape::sine);
  note.mix(synth::tone(frequency * 2, seconds, synth::Shape::sine), 0, brightness);
  note.mix(synth::tone(frequency * 3.01, seconds * 0.5, synth::Shape::sine), 0, brightness * 0.4);
  std::vector<float>& samples = note.samples();
  // The fade is relative to the note's length: it falls from 1 to about 0.018 (e to the -4) by the
  // end, so longer notes die away more slowly.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] *= static_cast<float>(std::exp(-4.0 * i / samples.size()));
  return note.fade(0.002, 0.02);
}

Wave chime(const std::vector<int>& midiNotes, double spacing, double ring) {
  Wave result;
  for (std::size_t i = 0; i < midiNotes.size(); ++i)
    result.mix(bell(midiNotes[i], ring), i * spacing, 0.6);
  return result;
}

Wave pop(double pitch) {
  // pitch scales the sweep but not its time: at 2 it runs from 1800 to 520 Hz, still in 0.09 s.
  Wave result = synth::glide(900 * pitch, 260 * pitch, 0.09, synth::Shape::sine,
                             {.attack = 0.002, .decay = 0.08, .sustain = 0, .release = 0.005});
  result.mix(
      synth::noise(0.012, 0.6, 7, {.attack = 0.001, .decay = 0.01, .sustain = 0, .release = 0.001}),
      0, 0.25);
  return result;
}

Wave tick(double pitch) {
  Wave result = synth::tone(2200 * pitch, 0.05, synth::Shape::triangle,
                            {.attack = 0.001, .decay = 0.045, .sustain = 0, .release = 0.004});
  result.mix(synth::noise(0.02, 0.9, 11,
                          {.attack = 0.001, .decay = 0.018, .sustain = 0, .release = 0.001}),
             0, 0.5);
  return result;
}

Wave sparkle(double seconds, unsigned seed, int count) {
  static const int kNotes[] = {84, 88, 91, 93, 96, 98, 100};
  Wave result(seconds);
  unsigned state = seed * 747796405u + 2891336453u;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The modulus must match the size of kNotes. The low bits of such a generator repeat soonest,
    // so they are shifted out.
    const int note = kNotes[(state >> 16) % 7];
    // Even steps over the first 80% of the time, plus under 0.05 s of jitter: with 1 s and 10
    // twinkles the last starts between 0.72 and 0.77 s.
    const double at = seconds * 0.8 * i / count + ((state >> 8) % 100) / 100.0 * 0.05;
    result.mix(bell(note, 0.35, 0.2), at, 0.25);
  }
  return result;
}

}  // namespace recipes
