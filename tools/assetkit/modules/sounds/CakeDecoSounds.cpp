/*
 * Layers filtered noise, a chime and a sparkle into one effect, and writes it beside a spoken line
 * when the registered module runs.
 */
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

namespace {
// A soft whoosh with a rising sparkle as a chosen piece flies onto the cake.
Wave applyWhoosh() {
  Wave air =
      synth::noise(0.5, 0.5, 61, {.attack = 0.15, .decay = 0.15, .sustain = 0.5, .release = 0.2});
  // Filtered before mixing, so the cut dulls only the noise and leaves the notes bright.
  synth::lowPass(air, 2400);
  Wave wave;
  wave.mix(air, 0, 0.6);
  // Enters at 0.25 s, as the air decays from its 0.15 s attack.
  wave.mix(recipes::chime({79, 84, 88, 91}, 0.06, 0.4), 0.25, 0.6);
  wave.mix(recipes::sparkle(0.6, 12, 6), 0.3, 0.5);
  return wave;
}

void writeCakeDecoSounds(AssetOutput& output) {
  writeMp3(output, "sounds/cakeDeco/applying-every-thing.mp3",
           applyWhoosh().normalize().fade(0.005, 0.05));
  writeSpokenLine(output, "sounds/cakeDeco/at-last.mp3", "And at last, the candle!");
}

const ModuleRegistration kRegistration("sounds-cakeDeco", writeCakeDecoSounds);
}  // namespace
