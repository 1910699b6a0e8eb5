#pragma once

#include "sound/Wave.h"

// Building blocks for the game's effects and music: shaped tones, glides, coloured noise
// and envelopes. Everything is deterministic: noise comes from a seeded generator.
namespace synth {

enum class Shape { sine, triangle, square, saw };

// Attack, decay and release in seconds, sustain as a level; the note lasts the tone's length.
struct Envelope {
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(int midiNote);
Wave tone(double frequency, double seconds, Shape shape = Shape::sine, Envelope envelope = {});
// A tone gliding exponentially from one frequency to another, as in "boing" and "whoosh".
Wave glide(double from, double to, double seconds, Shape shape = Shape::sine,
           Envelope envelope = {});
// White noise smoothed by a one-pole low pass; brightness 1 is white, near 0 is a rumble.
Wave noise(double seconds, double brightness, unsigned seed, Envelope envelope = {});
// Applies an envelope to a sound in place.
void shape(Wave& wave, Envelope envelope);
// A soft one-pole low pass with the given cutoff in Hz.
void lowPass(Wave& wave, double cutoff);

}  // namespace synth
