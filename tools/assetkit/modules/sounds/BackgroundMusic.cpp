#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"

namespace {
using synth::Shape;

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr int kBars = 8;
constexpr double kLength = kBars * 4 * kBeat;

// One chord a bar (root note and the two notes above it), then the melody, a quarter note a
// beat; 0 is a rest.
const int kChords[kBars][3] = {{48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50},
                               {48, 52, 55}, {45, 48, 52}, {41, 45, 48}, {43, 47, 50}};
const int kMelody[kBars * 4] = {76, 79, 84, 79, 81, 79, 76, 72, 77, 81, 84, 81, 79, 83, 86, 83,
                                76, 79, 76, 72, 81, 84, 81, 76, 77, 81, 79, 83, 84, 0,  79, 0};

void addBass(Wave& song) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; beat += 2) {
      const int note = kChords[bar][beat == 0 ? 0 : 2] - 12;
      song.mix(synth::tone(synth::noteFrequency(note), kBeat * 1.8, Shape::triangle,
                           {.attack = 0.01, .decay = 0.2, .sustain = 0.6, .release = 0.15}),
               (bar * 4 + beat) * kBeat, 0.5);
    }
  }
}

void addArpeggio(Wave& song) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const int pattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
      const int note = kChords[bar][pattern[step]] + 12;
      song.mix(recipes::bell(note, kBeat, 0.2), (bar * 8 + step) * kBeat / 2, 0.16);
    }
  }
}

void addMelody(Wave& song) {
  for (int i = 0; i < kBars * 4; ++i) {
    if (kMelody[i] == 0) continue;
    Wave note = synth::tone(synth::noteFrequency(kMelody[i]), kBeat * 0.9, Shape::triangle,
                            {.attack = 0.01, .decay = 0.1, .sustain = 0.6, .release = 0.12});
    note.mix(synth::tone(synth::noteFrequency(kMelody[i] + 12), kBeat * 0.9, Shape::sine,
                         {.attack = 0.01, .decay = 0.15, .sustain = 0.2, .release = 0.1}),
             0, 0.3);
    song.mix(note, i * kBeat, 0.32);
  }
}

void addDrums(Wave& song) {
  for (int beat = 0; beat < kBars * 4; ++beat) {
    if (beat % 2 == 0)
      song.mix(synth::glide(140, 45, 0.18, Shape::sine,
                            {.attack = 0.002, .decay = 0.16, .sustain = 0, .release = 0.01}),
               beat * kBeat, 0.55);
    Wave shaker = synth::noise(0.06, 0.8, 100 + beat,
                               {.attack = 0.004, .decay = 0.05, .sustain = 0, .release = 0.005});
    song.mix(shaker, beat * kBeat + kBeat / 2, 0.09);
  }
}

// Notes still ringing past the end are folded back onto the start, so the loop has no seam.
Wave seamlessLoop(const Wave& song) {
  const std::size_t length = static_cast<std::size_t>(kLength * Wave::kRate);
  std::vector<float> looped(length);
  for (std::size_t i = 0; i < song.samples().size(); ++i) looped[i % length] += song.samples()[i];
  return Wave(std::move(looped));
}

// The one background track: sixteen seconds of a bouncy tune that loops without a seam.
void writeBackgroundMusic(AssetOutput& output) {
  Wave song(kLength);
  addBass(song);
  addArpeggio(song);
  addMelody(song);
  addDrums(song);
  writeMp3(output, "sounds/_bg.mp3", seamlessLoop(song).normalize(0.8));
}

const ModuleRegistration kRegistration("sounds-music", writeBackgroundMusic);
}  // namespace
