#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "sound/Score.h"
#include "sound/WavFile.h"

class AssetOutput;

// The music's format: 44.1 kHz stereo, as the game's mixer plays.
inline constexpr int kMusicRate = 44100;

// Plays the score through fluidsynth with the General MIDI sound font and loops it without a
// seam: what rings past the end is laid over the start, as it sounds when the track comes
// round again. nullopt (and an error on the output naming what is missing) if fluidsynth or
// the sound font cannot be had.
std::optional<PcmAudio> renderLoop(AssetOutput& output, const std::string& name,
                                   const Score& score);
// Folds everything past `frames` back onto the start, as a loop of that length plays it.
PcmAudio foldIntoLoop(const PcmAudio& audio, std::size_t frames);
