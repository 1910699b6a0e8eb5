#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shop/ShopGreetings.h"
#include "sound/SoundFiles.h"
#include "sound/Synth.h"
#include "sound/Voices.h"

namespace {
// The child greets a little slower than it laughs, so small listeners catch every word.
const Voice kGreetingChild{.semitones = voices::kChild.semitones, .speed = 0.9};

template <std::size_t N>
std::string spoken(const char* const (&lines)[N]) {
  std::string text;
  for (const char* line : lines) text += (text.empty() ? "" : " ") + std::string(line);
  return text;
}

// Soft shoe steps on the shop's tiles while both characters walk in (about two seconds).
Wave footsteps() {
  Wave steps;
  for (int i = 0; i < 7; ++i) {
    Wave thump = synth::noise(0.07, 0.3, 20 + i,
                              {.attack = 0.002, .decay = 0.05, .sustain = 0, .release = 0.01});
    synth::lowPass(thump, 900);
    thump.mix(synth::glide(170, 95, 0.06, synth::Shape::sine,
                           {.attack = 0.002, .decay = 0.05, .sustain = 0, .release = 0.01}),
              0, 0.8);
    steps.mix(thump, i * 0.3, i % 2 ? 0.8 : 1.0);
  }
  return steps;
}

void writeShopSounds(AssetOutput& output) {
  writeSpokenLine(output, "sounds/shop/popup-boy.mp3", spoken(shop::kChildGreeting),
                  kGreetingChild);
  writeSpokenLine(output, "sounds/shop/popup-girl.mp3", spoken(shop::kCookGreeting));
  writeMp3(output, "sounds/shop/taking-step.mp3", footsteps().normalize(0.7).fade(0.002, 0.02));
}

const ModuleRegistration kRegistration("shop-sounds", writeShopSounds);
}  // namespace
