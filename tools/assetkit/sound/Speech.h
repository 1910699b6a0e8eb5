#pragma once

#include <string>

#include "sound/Levels.h"
#include "sound/Wave.h"

class AssetOutput;

// How a character speaks. Festival's US English HTS voice says every line; a voice is that
// voice raised or lowered (formants with the pitch, as a smaller or larger speaker's are)
// and sped up or slowed down.
struct Voice {
  // Kept to a few semitones: further up the voice turns into a cartoon.
  double semitones = 0;
  // 1 is the voice's own pace.
  double speed = 0.92;
};

// Speaks the text: festival says it, sox shifts it and brings it to the kit's rate, and the
// silence around it is cut. An empty wave (and an error on the output naming the program
// that failed) if either cannot run.
Wave speak(AssetOutput& output, const std::string& text, const Voice& voice = {});
// Speaks the text, evened out with short fades so that nothing clicks, and writes it at
// the level (sound/Levels.h).
void writeSpokenLine(AssetOutput& output, const std::string& relativePath, const std::string& text,
                     const Voice& voice = {}, double level = levels::kEffectPeak);
