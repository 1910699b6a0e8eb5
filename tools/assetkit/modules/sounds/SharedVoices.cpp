#include <string>
#include <utility>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Levels.h"
#include "sound/Recipes.h"
#include "sound/SoundFiles.h"
#include "sound/Speech.h"

namespace {
using Line = std::pair<const char*, const char*>;

// What the cook says when a step is finished; the fruit steps share line 4, and the meal
// at the end has line 9. The coins and the completion cue start with them.
const std::vector<Line> kClosingLines = {
    {"sounds/lastPopups/0.mp3", "Great job! Our chef is all ready to cook!"},
    {"sounds/lastPopups/1.mp3", "Yummy! The cake batter is ready!"},
    {"sounds/lastPopups/2.mp3", "Wow! The chocolate is all smooth and melty!"},
    {"sounds/lastPopups/3.mp3", "Perfect! The cake is baked!"},
    {"sounds/lastPopups/4.mp3", "Delicious! The fruit looks so tasty!"},
    {"sounds/lastPopups/5.mp3", "Beautiful! The cake box is all wrapped up!"},
    {"sounds/lastPopups/6.mp3", "Hooray! The party room looks amazing!"},
    {"sounds/lastPopups/9.mp3", "Mmm! That was the best party cake ever!"},
};

// Prompts heard while the player waits; 2 to 4 also open the packing lists, so they fit a
// choice as well as a nudge.
const std::vector<Line> kPrompts = {
    {"sounds/packing/0.mp3", "Let's make something yummy!"},
    {"sounds/packing/1.mp3", "Tap the bouncing one!"},
    {"sounds/packing/2.mp3", "Pick the colour you like!"},
    {"sounds/packing/3.mp3", "Ooh, choose a pretty one!"},
    {"sounds/packing/4.mp3", "Let's make it beautiful!"},
    {"sounds/packing/5.mp3", "You are doing great!"},
    {"sounds/packing/6.mp3", "Keep going, little chef!"},
};

void writeSharedVoices(AssetOutput& output) {
  for (const auto& [path, text] : kClosingLines)
    writeSpokenLine(output, path, text, {}, levels::kClosingLinePeak);
  for (const auto& [path, text] : kPrompts) writeSpokenLine(output, path, text);
  Wave cheer = speak(output, "Congratulations!");
  cheer.mix(recipes::sparkle(cheer.seconds() + 0.4, 9, 12), 0, 0.6);
  writeMp3(output, "sounds/congratulation2.mp3", cheer.normalize().fade(0.01, 0.08));
}

const ModuleRegistration kRegistration("sounds-voices", writeSharedVoices);
}  // namespace
