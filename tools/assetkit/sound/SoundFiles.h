#pragma once

#include <string>

#include "sound/Wave.h"

class AssetOutput;

// Writes a sound into data/ as a small mono mp3, encoded by the lame program.
void writeMp3(AssetOutput& output, const std::string& relativePath, const Wave& wave);

// How the game's voice speaks: a bright, friendly and unhurried voice for small children.
struct Voice {
  std::string name = "en-us+f3";
  int pitch = 72;
  int wordsPerMinute = 138;
};

// Speaks the text with espeak-ng; an empty wave (and an error on the output) if it fails.
Wave speak(AssetOutput& output, const std::string& text, const Voice& voice = {});
// Speaks the text in the game's voice, evened out, and writes it as an mp3.
void writeSpokenLine(AssetOutput& output, const std::string& relativePath, const std::string& text);
