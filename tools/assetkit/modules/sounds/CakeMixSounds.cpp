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

// What the batter step says when each tool is picked.
const std::vector<std::pair<const char*, const char*>> kToolLines = {
    {"sounds/cakeMix/speaking/floor.mp3", "Pour the flour into the bowl!"},
    {"sounds/cakeMix/speaking/suger.mp3", "Now shake in some sugar!"},
    {"sounds/cakeMix/speaking/egg.mp3", "Crack an egg into the bowl!"},
    {"sounds/cakeMix/speaking/fruits.mp3", "Add the yummy fruit!"},
    {"sounds/cakeMix/speaking/water.mp3", "Pour in some water!"},
    {"sounds/cakeMix/speaking/mix-carefully.mp3", "Mix it all carefully with the mixer!"},
};

constexpr synth::Envelope kSteady{.attack = 0.04, .decay = 0.1, .sustain = 0.85, .release = 0.04};

// Flour sliding out of the bag: a soft, dull hiss, looped while the bag pours.
Wave flourPouring() {
  Wave hiss = synth::noise(1.0, 0.25, 71, kSteady);
  synth::lowPass(hiss, 1800);
  return hiss;
}

// The shaker shaken: bright rattles twice a beat over a thin hiss, looped.
Wave sugarShaking() {
  Wave wave = synth::noise(0.8, 0.8, 72, kSteady);
  wave.gain(0.25);
  for (int i = 0; i < 4; ++i) {
    Wave rattle = synth::noise(0.08, 0.9, 73 + i,
                               {.attack = 0.002, .decay = 0.05, .sustain = 0.2, .release = 0.02});
    wave.mix(rattle, 0.05 + i * 0.2, 0.9);
    wave.mix(recipes::tick(2.2), 0.07 + i * 0.2, 0.4);
  }
  return wave;
}

// The shell cracks on the rim, then the egg plops into the bowl.
Wave eggCrack() {
  Wave wave;
  wave.mix(
      synth::noise(0.05, 1, 74, {.attack = 0.001, .decay = 0.03, .sustain = 0.2, .release = 0.01}),
      0, 1);
  wave.mix(recipes::tick(1.8), 0, 0.8);
  wave.mix(recipes::tick(1.5), 0.07, 0.6);
  wave.mix(recipes::pop(0.7), 0.45, 0.9);
  return wave;
}

// The fruit drops in with a plop and a twinkle of flavour.
Wave fruitIn() {
  Wave wave = recipes::pop(0.9);
  wave.mix(recipes::chime({76, 79, 84}, 0.08, 0.5), 0.1, 0.5);
  wave.mix(recipes::sparkle(0.7, 75, 6), 0.15, 0.4);
  return wave;
}

// The hand mixer's motor: a buzzing hum with a whirr above it, looped while it mixes.
Wave mixerMotor() {
  Wave wave = synth::tone(110, 1.0, Shape::saw, kSteady);
  wave.mix(synth::tone(220, 1.0, Shape::square, kSteady), 0, 0.3);
  synth::lowPass(wave, 1400);
  Wave whirr = synth::noise(1.0, 0.6, 76, kSteady);
  synth::lowPass(whirr, 4000);
  wave.mix(whirr, 0, 0.3);
  return wave;
}

void writeCakeMixSounds(AssetOutput& output) {
  for (const auto& [path, text] : kToolLines) writeSpokenLine(output, path, text);
  writeMp3(output, "sounds/cakeMix/floor-pouring.mp3",
           flourPouring().normalize(0.7).fade(0.01, 0.01));
  writeMp3(output, "sounds/cakeMix/suger-pouring.mp3",
           sugarShaking().normalize(0.8).fade(0.01, 0.01));
  writeMp3(output, "sounds/cakeMix/egg-crack.mp3", eggCrack().normalize().fade(0.002, 0.05));
  writeMp3(output, "sounds/cakeMix/fruit-assence.mp3", fruitIn().normalize().fade(0.002, 0.1));
  writeMp3(output, "sounds/cakeMix/grander.mp3", mixerMotor().normalize(0.7).fade(0.01, 0.01));
}

const ModuleRegistration kRegistration("sounds-cakeMix", writeCakeMixSounds);
}  // namespace
