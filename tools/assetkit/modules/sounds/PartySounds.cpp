#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"
#include "sound/Synth.h"
#include "sound/Voices.h"

namespace {
using synth::Shape;

// What the game says when the room is done and when the party is over.
const std::vector<std::pair<const char*, const char*>> kClosingLines = {
    {"sounds/roomDeco/at-last.mp3", "Wow! The party room looks wonderful!"},
    {"sounds/eat/side-orders/at-last.mp3", "What a lovely party! Let's take a photo!"},
};

// The guest's words while eating, in the child's voice.
const std::vector<std::pair<const char*, const char*>> kGuestLines = {
    {"sounds/eat/side-orders/speaking/side-orders (1).mp3", "Yummy!"},
    {"sounds/eat/side-orders/speaking/side-orders (2).mp3", "Mmm! Delicious!"},
    {"sounds/eat/side-orders/speaking/side-orders (3).mp3", "So tasty!"},
};

// A decoration flies in: a soft rising whoosh with twinkles on it.
Wave flyIn() {
  Wave whoosh =
      synth::noise(0.5, 0.5, 61, {.attack = 0.15, .decay = 0.1, .sustain = 0.6, .release = 0.2});
  synth::lowPass(whoosh, 2200);
  whoosh.mix(synth::glide(400, 900, 0.45, Shape::sine,
                          {.attack = 0.05, .decay = 0.1, .sustain = 0.5, .release = 0.15}),
             0, 0.3);
  whoosh.mix(recipes::sparkle(0.5, 62, 6), 0.2, 0.6);
  return whoosh;
}

// A side order or the box is picked up: a bright pop and a little bell.
Wave pickUp() {
  Wave wave = recipes::pop(1.4);
  wave.mix(recipes::chime({79, 84}, 0.06, 0.3), 0.04, 0.5);
  return wave;
}

void writePartySounds(AssetOutput& output) {
  for (const auto& [path, text] : kClosingLines) writeSpokenLine(output, path, text);
  for (const auto& [path, text] : kGuestLines) writeSpokenLine(output, path, text, voices::kChild);
  writeMp3(output, "sounds/roomDeco/applying-every-thing.mp3",
           flyIn().normalize().fade(0.005, 0.05));
  writeMp3(output, "sounds/eat/side-orders/apply-on-every-thing.mp3",
           pickUp().normalize().fade(0.002, 0.02));
}

const ModuleRegistration kRegistration("sounds-party", writePartySounds);
}  // namespace
