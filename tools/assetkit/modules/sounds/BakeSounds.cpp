#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"
#include "sound/Synth.h"

namespace {
// What the baking step says at the pan and at the oven.
const std::vector<std::pair<const char*, const char*>> kLines = {
    {"sounds/bake/speaking/drop-liquid.mp3", "Tap the pan to pour in the chocolate!"},
    {"sounds/bake/speaking/put-in-oven.mp3", "Now press the button to bake it!"},
};

constexpr synth::Envelope kSteady{.attack = 0.04, .decay = 0.1, .sustain = 0.85, .release = 0.04};

// Something new set out or chosen: a pop and two bright notes.
Wave applied() {
  Wave wave = recipes::pop(1.2);
  wave.mix(recipes::chime({79, 84}, 0.09, 0.4), 0.04, 0.6);
  return wave;
}

// Thick chocolate running: a low stream with slow glugs, looped while it pours.
Wave thickPouring() {
  Wave stream = synth::noise(1.0, 0.2, 91, kSteady);
  synth::lowPass(stream, 700);
  for (int i = 0; i < 4; ++i) stream.mix(recipes::pop(0.45 + 0.05 * (i % 2)), 0.1 + i * 0.24, 0.5);
  return stream;
}

// The microwave at work: a low hum with a soft fan, looped while it bakes.
Wave ovenHum() {
  Wave hum = synth::tone(120, 1.0, synth::Shape::sine, kSteady);
  hum.mix(synth::tone(240, 1.0, synth::Shape::triangle, kSteady), 0, 0.35);
  Wave fan = synth::noise(1.0, 0.3, 92, kSteady);
  synth::lowPass(fan, 1200);
  hum.mix(fan, 0, 0.4);
  return hum;
}

// The sticker goes on and the cake is done: a rising sparkle.
Wave atLast() {
  Wave wave = recipes::chime({72, 76, 79, 84}, 0.1, 0.6);
  wave.mix(recipes::sparkle(1.0, 93, 10), 0.05, 0.5);
  return wave;
}

void writeBakeSounds(AssetOutput& output) {
  for (const auto& [path, text] : kLines) writeSpokenLine(output, path, text);
  writeMp3(output, "sounds/bake/applying-items.mp3", applied().normalize().fade(0.002, 0.08));
  writeMp3(output, "sounds/bake/pouring-liquid.mp3",
           thickPouring().normalize(0.7).fade(0.01, 0.01));
  writeMp3(output, "sounds/bake/oven-sound.mp3", ovenHum().normalize(0.6).fade(0.01, 0.01));
  writeMp3(output, "sounds/bake/at-last.mp3", atLast().normalize().fade(0.002, 0.1));
}

const ModuleRegistration kRegistration("sounds-bake", writeBakeSounds);
}  // namespace
