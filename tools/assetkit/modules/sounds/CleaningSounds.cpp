#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

namespace {
using synth::Shape;

// What the getting-ready step says when each tool is picked.
const std::vector<std::pair<const char*, const char*>> kToolLines = {
    {"sounds/clean/speaking/fill the cap.mp3", "Let's pump air into the chef's hat!"},
    {"sounds/clean/speaking/shower.mp3", "Shower time! Wash all the dirt away!"},
    {"sounds/clean/speaking/stitching.mp3", "Oops, a button is missing! Let's sew it on!"},
};

// One stroke of the air pump, 0.7 s as the pump's squash: the push hisses, the handle
// squeaks back up. It is played looped, so both ends are quiet.
Wave pumpStroke() {
  Wave wave(0.7);
  Wave hiss =
      synth::noise(0.32, 0.6, 21, {.attack = 0.04, .decay = 0.1, .sustain = 0.6, .release = 0.12});
  synth::lowPass(hiss, 5000);
  wave.mix(hiss, 0.02, 0.8);
  wave.mix(synth::glide(900, 1300, 0.12, Shape::triangle,
                        {.attack = 0.01, .decay = 0.04, .sustain = 0.4, .release = 0.05}),
           0.45, 0.25);
  wave.samples().resize(static_cast<std::size_t>(0.7 * Wave::kRate));
  return wave;
}

// A short splash of running water with a few drops in it.
Wave showerSplash() {
  Wave water =
      synth::noise(1.1, 0.45, 33, {.attack = 0.08, .decay = 0.2, .sustain = 0.7, .release = 0.35});
  synth::lowPass(water, 3200);
  for (int i = 0; i < 6; ++i) water.mix(recipes::pop(1.6 + 0.2 * (i % 3)), 0.1 + i * 0.15, 0.3);
  return water;
}

// The needle goes through the cloth and back: a zip down, a zip up, one second apart.
Wave needleStitch() {
  Wave wave;
  const synth::Envelope zip{.attack = 0.01, .decay = 0.1, .sustain = 0.5, .release = 0.08};
  for (double at : {0.0, 1.0}) {
    Wave pull = synth::noise(0.28, 0.8, at > 0 ? 45 : 44, zip);
    wave.mix(pull, at, 0.5);
    wave.mix(synth::glide(at > 0 ? 700 : 1400, at > 0 ? 1400 : 700, 0.26, Shape::sine, zip), at,
             0.35);
  }
  wave.mix(recipes::tick(1.4), 0.3, 0.5);
  wave.mix(recipes::tick(1.6), 1.3, 0.5);
  return wave;
}

void writeCleaningSounds(AssetOutput& output) {
  for (const auto& [path, text] : kToolLines) writeSpokenLine(output, path, text);
  writeMp3(output, "sounds/clean/gas-pump.mp3", pumpStroke().normalize().fade(0.005, 0.005));
  writeMp3(output, "sounds/clean/shower.mp3", showerSplash().normalize().fade(0.01, 0.1));
  writeMp3(output, "sounds/clean/needle-sound.mp3", needleStitch().normalize().fade(0.005, 0.05));
}

const ModuleRegistration kRegistration("sounds-cleaning", writeCleaningSounds);
}  // namespace
