#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Levels.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"

namespace {
// The two-note coin ping, three times, with a glitter of twinkles while the coin flies.
void writeCoinSound(AssetOutput& output) {
  Wave wave;
  for (int i = 0; i < 3; ++i) {
    wave.mix(recipes::bell(83, 0.09, 0.5), i * 0.42, 0.6);
    wave.mix(recipes::bell(88, 0.4, 0.5), i * 0.42 + 0.08, 0.6);
  }
  wave.mix(recipes::sparkle(1.4, 21, 9), 0.05, 0.5);
  writeMp3(output, "misc/coins/sounds/coins.mp3", wave.normalize().fade(0.002, 0.05),
           levels::kAccompanyingPeak);
}

const ModuleRegistration kRegistration("coins-sound", writeCoinSound);
}  // namespace
