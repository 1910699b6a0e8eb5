#pragma once

#include "sound/SoundFiles.h"

// The characters' voices, beside the game's own bright voice (Voice's defaults), which also
// speaks the cook's lines in the steps and the shop.
namespace voices {

// The cook's warm voice on the main menu.
inline const Voice kCook{.name = "en-us+m3", .pitch = 48, .wordsPerMinute = 140};
// The child's high one.
inline const Voice kChild{.name = "en-us+m1", .pitch = 99, .wordsPerMinute = 175};

}  // namespace voices
