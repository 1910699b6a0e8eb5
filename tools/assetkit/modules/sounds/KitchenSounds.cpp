#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"

namespace {
// A steady splash of water running from a jug, with drops in it; played looped while the
// jug pours in the batter and the chocolate steps, so its ends are even.
Wave waterPouring() {
  Wave water =
      synth::noise(1.2, 0.4, 61, {.attack = 0.03, .decay = 0.1, .sustain = 0.85, .release = 0.03});
  synth::lowPass(water, 2600);
  for (int i = 0; i < 8; ++i) water.mix(recipes::pop(1.3 + 0.15 * (i % 4)), 0.06 + i * 0.14, 0.25);
  return water;
}

void writeKitchenSounds(AssetOutput& output) {
  const Wave water = waterPouring().normalize(0.8).fade(0.01, 0.01);
  writeMp3(output, "sounds/cakeMix/water-drop.mp3", water);
  writeMp3(output, "sounds/mix/water-drop.mp3", water);
}

const ModuleRegistration kRegistration("sounds-kitchen", writeKitchenSounds);
}  // namespace
