#pragma once

#include <optional>
#include <string>

#include "sound/Levels.h"
#include "sound/WavFile.h"
#include "sound/Wave.h"

class AssetOutput;

// Writes an effect or a spoken line, made at full scale, into data/ as a small mono mp3
// that peaks at `level` as the game decodes it (a sound made quieter keeps its share), with
// the lame program.
void writeMp3(AssetOutput& output, const std::string& relativePath, const Wave& wave,
              double level = levels::kEffectPeak);
// Writes music at its own rate and channels as a 128 kbit/s mp3 that peaks at `peak`.
void writeMusicMp3(AssetOutput& output, const std::string& relativePath, const PcmAudio& music,
                   double peak);
// Decodes an mp3 of data/ with lame, to measure what the game will hear; nullopt (and an
// error on the output) if it cannot.
std::optional<PcmAudio> decodeMp3(AssetOutput& output, const std::string& relativePath);
