/*
 * Synthesises the menu's button pop and writes it beside two spoken lines as MP3 files, through
 * the writer function handed to the registration object at the end.
 */
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"
#include "sound/Voices.h"

namespace {
// A soft bubbly pop for every button.
Wave selection() {
  Wave pop = synth::glide(520, 1250, 0.09, synth::Shape::sine,
                          {.attack = 0.003, .decay = 0.05, .sustain = 0.5, .release = 0.03});
  pop.mix(synth::tone(1568, 0.08, synth::Shape::triangle,
                      {.attack = 0.002, .decay = 0.04, .sustain = 0.2, .release = 0.03}),
          0.05, 0.35);
  // Levelled only after the mix, because adding the second tone changes the peak of the first.
  return pop.normalize(0.8);
}

void writeSounds(AssetOutput& output) {
  writeMp3(output, "sounds/selection.mp3", selection());
  writeSpokenLine(output, "sounds/welcome.mp3", "Welcome to Party Cake!", voices::kCook);
  writeSpokenLine(output, "sounds/boy-laugh.mp3", "Hee hee hee! Ha ha ha!", voices::kChild);
}

const ModuleRegistration kRegistration("main-menu-sounds", writeSounds);
}  // namespace
