#pragma once

// How loud the game's sounds are written, as peaks of what the game decodes. The game plays
// the music and every effect at full volume (app/Music.cpp, the engine's mixer), so the
// music's peak plus whatever the game starts at one moment must stay under -1 dBFS
// (kMixCeiling); the sound-levels module measures it. The music is a bed under the words.
namespace levels {

// An effect or a spoken line made at full scale.
inline constexpr double kEffectPeak = 0.6;
// The sounds the game only starts together with others: the completion cue (the popup's pop
// and the fanfare) and the coins, which come with the closing line.
inline constexpr double kAccompanyingPeak = 0.25;
// The closing line of a step, heard with the coins and the completion cue.
inline constexpr double kClosingLinePeak = 0.45;
// The background music, well under the words so that a small child follows them.
inline constexpr double kMusicPeak = 0.2;
// -1 dBFS.
inline constexpr double kMixCeiling = 0.891;

}  // namespace levels
