#pragma once

#include <filesystem>
#include <optional>

#include "sound/Wave.h"

// 16-bit mono PCM wave files: written before encoding, read back from the speech program.
bool writeWavFile(const std::filesystem::path& path, const Wave& wave);
// Reads a 16-bit PCM file and converts it to the kit's rate and to mono; nullopt if unreadable.
std::optional<Wave> readWavFile(const std::filesystem::path& path);
