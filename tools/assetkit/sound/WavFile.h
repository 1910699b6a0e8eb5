#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "sound/Wave.h"

// Sound as other programs write it and as the music is kept: interleaved frames at any rate.
struct PcmAudio {
  int rate = Wave::kRate;
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  // The loudest sample of any channel, 0 to 1 and more when it would clip.
  float peak() const;
};

// 16-bit PCM wave files, written before encoding; samples past full scale are clipped.
bool writeWavFile(const std::filesystem::path& path, const PcmAudio& audio);
bool writeWavFile(const std::filesystem::path& path, const Wave& wave);
// Reads 16-bit integer or 32-bit float PCM as it is; nullopt if unreadable.
std::optional<PcmAudio> readPcmFile(const std::filesystem::path& path);
// The same, converted to the kit's rate and to mono.
std::optional<Wave> readWavFile(const std::filesystem::path& path);
