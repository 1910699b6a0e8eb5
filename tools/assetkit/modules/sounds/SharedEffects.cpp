#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Levels.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"

namespace {
using synth::Shape;

// A pop and a quick rising chime when a popup or a finished stage appears.
Wave completionPopup() {
  Wave wave = recipes::pop(1.2);
  wave.mix(recipes::chime({84, 88, 91}, 0.07, 0.45), 0.05);
  return wave;
}

// "Ta-da!": a bright arpeggio landing on a full chord.
Wave completionFanfare() {
  Wave wave;
  const int arpeggio[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i)
    wave.mix(synth::tone(synth::noteFrequency(arpeggio[i]), 0.14, Shape::square,
                         {.attack = 0.005, .decay = 0.06, .sustain = 0.5, .release = 0.04}),
             i * 0.11, 0.35);
  for (int note : {72, 76, 79, 84})
    wave.mix(synth::tone(synth::noteFrequency(note), 0.9, Shape::triangle,
                         {.attack = 0.01, .decay = 0.3, .sustain = 0.5, .release = 0.4}),
             0.33, 0.3);
  wave.mix(recipes::sparkle(0.9, 3, 8), 0.35, 0.8);
  return wave;
}

// A music-box phrase that loops cleanly while the completion book opens its pages.
Wave musicBoxLoop() {
  Wave wave(1.6);
  const int melody[] = {84, 88, 91, 88, 86, 89, 93, 89};
  for (int i = 0; i < 8; ++i) wave.mix(recipes::bell(melody[i], 0.3, 0.25), i * 0.2, 0.5);
  wave.samples().resize(static_cast<std::size_t>(1.6 * Wave::kRate));
  return wave.fade(0.002, 0.03);
}

// A soft, low bubble: picking on the step map and in the box step.
Wave softSelect() {
  return recipes::pop(0.8);
}

// A bright rising blip: a tool is picked up.
Wave brightSelect() {
  Wave wave = synth::glide(600, 1500, 0.12, Shape::triangle,
                           {.attack = 0.003, .decay = 0.05, .sustain = 0.6, .release = 0.04});
  wave.mix(recipes::bell(96, 0.25, 0.2), 0.08, 0.4);
  return wave;
}

// The shutter: a sharp click, a short whirr and a second click.
Wave cameraShutter() {
  Wave wave = recipes::tick(0.7);
  Wave whirr =
      synth::noise(0.16, 0.25, 5, {.attack = 0.01, .decay = 0.05, .sustain = 0.6, .release = 0.05});
  synth::lowPass(whirr, 2500);
  wave.mix(whirr, 0.04, 0.5);
  wave.mix(recipes::tick(0.55), 0.2);
  return wave;
}

void writeSharedEffects(AssetOutput& output) {
  auto write = [&output](const char* path, Wave wave, double level = levels::kEffectPeak) {
    writeMp3(output, path, wave.normalize().fade(0.002, 0.01), level);
  };
  write("sounds/apply-on-completion-popup.mp3", completionPopup(), levels::kAccompanyingPeak);
  write("sounds/completion.mp3", completionFanfare(), levels::kAccompanyingPeak);
  write("sounds/completionBook.mp3", musicBoxLoop());
  write("sounds/sel_1.mp3", softSelect());
  write("sounds/sel_2.mp3", brightSelect());
  write("sounds/tick-sound.mp3", recipes::tick());
  write("sounds/camera.mp3", cameraShutter());
}

const ModuleRegistration kRegistration("sounds-effects", writeSharedEffects);
}  // namespace
