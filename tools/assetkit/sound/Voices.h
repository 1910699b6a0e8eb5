#pragma once

#include "sound/Speech.h"

// The characters' voices, beside the game's own voice (Voice's defaults), which also speaks
// the cook's lines in the steps and the shop.
namespace voices {

// The cook's warm voice on the main menu, a semitone under the game's.
inline const Voice kCook{.semitones = -1, .speed = 0.92};
// The child: three semitones up and a little quicker, a small speaker rather than a cartoon.
inline const Voice kChild{.semitones = 3, .speed = 1.0};

}  // namespace voices
