#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

namespace {
// What the chocolate step says at each tool and at the chocolate going into the pan.
const std::vector<std::pair<const char*, const char*>> kLines = {
    {"sounds/mix/speaking/tray.mp3", "Put the cutting board on the table!"},
    {"sounds/mix/speaking/pick-choclate.mp3", "Now put the chocolate on the board!"},
    {"sounds/mix/speaking/cut-it.mp3", "Tap the knife to cut the chocolate!"},
    {"sounds/mix/speaking/stove.mp3", "Let's bring the stove and light it!"},
    {"sounds/mix/speaking/water.mp3", "Pour some water into the pan!"},
    {"sounds/mix/speaking/when-mixing.mp3", "Stir it with the spoon until it melts!"},
    {"sounds/mix/speaking/add-chocolate-on-stove.mp3", "Into the pan it goes!"},
};

constexpr synth::Envelope kSteady{.attack = 0.04, .decay = 0.1, .sustain = 0.85, .release = 0.04};

// Something set down on the table: a wooden knock and a soft pop.
Wave setDown() {
  Wave wave = recipes::tick(0.8);
  wave.mix(recipes::pop(1.1), 0.03, 0.6);
  return wave;
}

// One chop on the board, a thud under a short crunch; looped while the knife cuts.
Wave chop() {
  Wave wave(0.6);
  wave.mix(synth::noise(0.09, 0.7, 81,
                        {.attack = 0.002, .decay = 0.05, .sustain = 0.3, .release = 0.03}),
           0.02, 0.8);
  wave.mix(recipes::tick(0.6), 0.02, 1);
  wave.mix(synth::tone(90, 0.12, synth::Shape::sine,
                       {.attack = 0.002, .decay = 0.08, .sustain = 0.1, .release = 0.03}),
           0.02, 0.8);
  return wave;
}

// The gas lit: a click of the knob and the burner's soft roar, even enough to loop.
Wave gasBurner() {
  Wave roar = synth::noise(1.0, 0.3, 82, kSteady);
  synth::lowPass(roar, 900);
  roar.gain(0.7);
  roar.mix(recipes::tick(2), 0, 0.8);
  return roar;
}

// The spoon going round the pan: slow swishes, two a second.
Wave stirring() {
  Wave wave(1.0);
  for (int i = 0; i < 2; ++i) {
    Wave swish = synth::noise(0.42, 0.35, 83 + i,
                              {.attack = 0.15, .decay = 0.1, .sustain = 0.6, .release = 0.15});
    synth::lowPass(swish, 1500);
    wave.mix(swish, 0.04 + i * 0.5, 1);
  }
  return wave;
}

void writeMixingSounds(AssetOutput& output) {
  for (const auto& [path, text] : kLines) writeSpokenLine(output, path, text);
  writeMp3(output, "sounds/mix/pick-item.mp3", setDown().normalize().fade(0.002, 0.05));
  writeMp3(output, "sounds/mix/knife-sound.mp3", chop().normalize().fade(0.002, 0.02));
  writeMp3(output, "sounds/mix/stove.mp3", gasBurner().normalize(0.7).fade(0.002, 0.01));
  writeMp3(output, "sounds/mix/string.mp3", stirring().normalize(0.7).fade(0.01, 0.01));
}

const ModuleRegistration kRegistration("sounds-mixing", writeMixingSounds);
}  // namespace
