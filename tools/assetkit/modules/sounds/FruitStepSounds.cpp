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

// What the strawberry-cream and fruit-topping steps say as their tools are picked and used.
const std::vector<std::pair<const char*, const char*>> kLines = {
    {"sounds/strawberry/speaking/tray.mp3", "First, put the cutting board on the table!"},
    {"sounds/strawberry/speaking/when-pick-strawbery.mp3", "Yummy, a juicy strawberry!"},
    {"sounds/strawberry/speaking/cuting.mp3", "Now cut the strawberries with the knife!"},
    {"sounds/strawberry/speaking/apply-banana.mp3", "Put the banana on the board!"},
    {"sounds/strawberry/at-last.mp3", "At last! Our strawberry cream is ready!"},
    {"sounds/bananaPineApple/speaking/cut-banana.mp3", "Now cut the banana into slices!"},
    {"sounds/bananaPineApple/speaking/pineapple-cutting.mp3", "Great! Now let's cut a pineapple!"},
    {"sounds/bananaPineApple/speaking/apply-pineapple.mp3", "Yummy pineapple!"},
    {"sounds/bananaPineApple/speaking/apply-banana.mp3", "Yummy banana! What a cake!"},
};

// One cut: the blade swishes down and knocks on the board, twice as the knife rocks.
Wave knifeChop() {
  Wave wave;
  for (double at : {0.0, 0.6}) {
    Wave swish =
        synth::noise(0.12, 0.9, at > 0 ? 62 : 61, {.attack = 0.03, .decay = 0.04, .sustain = 0.5});
    synth::lowPass(swish, 6000);
    wave.mix(swish, at, 0.4);
    wave.mix(recipes::tick(0.6), at + 0.1, 0.9);
  }
  return wave;
}

// Something soft lands where it goes: a slide down and a sparkle.
Wave softLanding() {
  Wave wave = synth::glide(900, 380, 0.25, Shape::sine,
                           {.attack = 0.01, .decay = 0.08, .sustain = 0.6, .release = 0.08});
  wave.mix(recipes::pop(1.1), 0.2, 0.7);
  wave.mix(recipes::sparkle(0.4, 17, 5), 0.22, 0.4);
  return wave;
}

// The knife is picked up or put down: a short metal ring.
Wave knifeRing() {
  Wave wave = recipes::bell(93, 0.35, 0.6);
  wave.mix(recipes::tick(1.5), 0, 0.5);
  return wave;
}

void writeFruitStepSounds(AssetOutput& output) {
  for (const auto& [path, text] : kLines) writeSpokenLine(output, path, text);
  auto write = [&output](const char* path, Wave wave) {
    writeMp3(output, path, wave.normalize().fade(0.002, 0.02));
  };
  write("sounds/strawberry/knife-sound.mp3", knifeChop());
  write("sounds/bananaPineApple/knife-sound.mp3", knifeChop());
  write("sounds/strawberry/applying-every-thing.mp3", softLanding());
  write("sounds/bananaPineApple/applying-every-thing.mp3", softLanding());
  write("sounds/bananaPineApple/selection-things.mp3", knifeRing());
}

const ModuleRegistration kRegistration("sounds-fruit-steps", writeFruitStepSounds);
}  // namespace
