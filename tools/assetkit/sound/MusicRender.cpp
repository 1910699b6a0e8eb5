/*
 * Turns a score into a loop by way of two scratch files: the score is written as MIDI, fluidsynth
 * renders that to a WAV, and the samples read back are folded to the score's length. The MIDI file
 * runs kTailBeats past the score, which gives the render its tail to fold. A missing sound font
 * and a failed or silent render both end in nullopt.
 */
#include "sound/MusicRender.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "kit/AssetOutput.h"
#include "kit/ProcessRunner.h"

namespace {
// Debian's fluid-soundfont-gm.
const char* const kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Long enough for the last notes and the reverb to die away.
constexpr double kTailBeats = 8;
}  // namespace

PcmAudio foldIntoLoop(const PcmAudio& audio, std::size_t frames) {
  PcmAudio looped{.rate = audio.rate, .channels = audio.channels, .samples = {}};
  // Counting whole frames keeps the channels apart: 4 stereo frames make 8 samples, so sample 9, a
  // right one, lands on 1, also right.
  const std::size_t length = frames * static_cast<std::size_t>(audio.channels);
  looped.samples.assign(length, 0.0f);
  if (length == 0) return looped;
  for (std::size_t i = 0; i < audio.samples.size(); ++i)
    looped.samples[i % length] += audio.samples[i];
  return looped;
}

std::optional<PcmAudio> renderLoop(AssetOutput& output, const std::string& name,
                                   const Score& score) {
  if (!std::filesystem::exists(kSoundFont)) {
    output.reportError(std::string("no General MIDI sound font at ") + kSoundFont +
                       " (fluid-soundfont-gm)");
    return std::nullopt;
  }
  const auto midiPath = output.scratchFile(name + ".mid");
  const auto wavPath = output.scratchFile(name + ".wav");
  // The temporary stream closes at the end of this statement, so the notes are on disk before
  // fluidsynth starts.
  std::ofstream(midiPath, std::ios::binary) << standardMidiFile(score, kTailBeats);
  // Float samples: no clipping inside the synthesizer and no dither noise to differ per run.
  const auto rendered =
      runProcess({"fluidsynth", "-n", "-i", "-q", "-F", wavPath.string(), "-T", "wav", "-O",
                  "float", "-r", std::to_string(kMusicRate), kSoundFont, midiPath.string()}) == 0
          ? readPcmFile(wavPath)
          : std::nullopt;
  if (!rendered || rendered->peak() <= 0) {
    output.reportError("fluidsynth could not play the music of " + name);
    return std::nullopt;
  }
  // The loop's length comes from the score, since the render is longer by its tail.
  const auto frames = static_cast<std::size_t>(std::lround(score.seconds() * rendered->rate));
  return foldIntoLoop(*rendered, frames);
}
