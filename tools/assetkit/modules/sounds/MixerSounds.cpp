#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"

namespace {
using synth::Shape;

// The hand mixer's motor, for looping while it runs: a steady buzz with a slight wobble,
// exactly one second long and quiet at neither end, so the loop has no seam to hear.
Wave motorWhirr() {
  Wave wave(1.0);
  const synth::Envelope steady{.attack = 0, .decay = 0, .sustain = 1, .release = 0};
  wave.mix(synth::tone(120, 1.0, Shape::saw, steady), 0, 0.35);
  wave.mix(synth::tone(240, 1.0, Shape::square, steady), 0, 0.12);
  Wave hum = synth::noise(1.0, 0.3, 71, steady);
  synth::lowPass(hum, 1800);
  wave.mix(hum, 0, 0.5);
  synth::lowPass(wave, 2400);
  wave.samples().resize(static_cast<std::size_t>(Wave::kRate));
  return wave;
}

// The mixer's sounds, which the batter step and the strawberry step both play.
void writeMixerSounds(AssetOutput& output) {
  writeMp3(output, "sounds/cakeMix/grander.mp3", motorWhirr().normalize(0.7));
  writeSpokenLine(output, "sounds/cakeMix/speaking/mix-carefully.mp3", "Mix it carefully!");
}

const ModuleRegistration kRegistration("sounds-mixer", writeMixerSounds);
}  // namespace
