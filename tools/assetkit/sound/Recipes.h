#pragma once

#include <vector>

#include "sound/Wave.h"

// Ready-made sounds in the game's cheerful palette, to be mixed into effects.
namespace recipes {

// A bell-like note: a sine with two soft overtones and a long exponential fade.
Wave bell(int midiNote, double seconds, double brightness = 0.35);
// Bell notes one after another, `spacing` seconds apart, each ringing `ring` seconds.
Wave chime(const std::vector<int>& midiNotes, double spacing, double ring);
// A round bubble pop; higher pitch for lighter things.
Wave pop(double pitch = 1);
// A short dry tick, like a wooden block.
Wave tick(double pitch = 1);
// Random high twinkles spread over the time, from a seeded generator.
Wave sparkle(double seconds, unsigned seed, int count = 10);

}  // namespace recipes
