#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"

namespace {
// A bell: a sine with a quieter triangle an octave up, ringing out.
Wave bell(int midiNote, double seconds) {
  const synth::Envelope ring{.attack = 0.004, .decay = 0.18, .sustain = 0.35, .release = 0.25};
  Wave tone = synth::tone(synth::noteFrequency(midiNote), seconds, synth::Shape::sine, ring);
  tone.mix(synth::tone(synth::noteFrequency(midiNote + 12), seconds, synth::Shape::triangle, ring),
           0, 0.25);
  return tone;
}

// The maker's jingle: a rising arpeggio that lands on a bright chord with a sparkle on top.
void writeJingle(AssetOutput& output) {
  Wave jingle(1.6);
  const int arpeggio[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) jingle.mix(bell(arpeggio[i], 0.45), i * 0.12, 0.5);
  for (int note : {84, 88, 91}) jingle.mix(bell(note, 0.95), 0.55, 0.35);
  jingle.mix(bell(60, 1.0), 0.55, 0.3);
  jingle.mix(synth::glide(1800, 4200, 0.35, synth::Shape::sine,
                          {.attack = 0.01, .decay = 0.1, .sustain = 0.4, .release = 0.2}),
             0.6, 0.12);
  jingle.normalize().fade(0.002, 0.2);
  writeMp3(output, "sounds/allPubSounds/vexmorrow-games.mp3", jingle);
}

const ModuleRegistration kRegistration("splash-jingle", writeJingle);
}  // namespace
