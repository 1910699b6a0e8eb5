#pragma once

#include <optional>
#include <vector>

#include "sound/WavFile.h"

// Figures for how loud the game's sounds are, measured on what the game decodes.
namespace loudness {

// A level as decibels of full scale (0 dBFS is full scale; silence is very negative).
double decibels(double level);
// The root mean square of all samples.
double rms(const PcmAudio& audio);
// The root mean square of the stretches (50 ms each) that are heard: those within 20 dB of
// the loudest, leaving out the pauses between words and sentences, as a speech level is
// measured.
double activeRms(const PcmAudio& audio);
// Sounds that start at the same moment, added up as the game's mixer adds them; nullopt
// when they differ in rate or channels, since they could not be added sample by sample.
std::optional<PcmAudio> startedTogether(const std::vector<PcmAudio>& sounds);

}  // namespace loudness
