/*
 * Reads the first 24 and last 12 bytes of a PNG file and returns its size without decoding, or
 * nothing when a check fails. The checks cover the signature, the start of IHDR and the closing
 * chunk; the bytes between are not looked at.
 */
#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk: length 13, type IHDR, width and height.
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 8;
// Every PNG ends with an empty IEND chunk: length 0, type, CRC.
constexpr std::array<uint8_t, 12> kEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
// The format's own limit on each side.
constexpr uint32_t kLargestSide = 0x7fffffff;

// PNG stores numbers with the highest byte first: bytes 0, 0, 1, 44 give 256 + 44 = 300.
uint32_t bigEndian(const uint8_t* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         bytes[3];
}

}  // namespace

std::optional<PixelSize> readPngSize(const std::string& path) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                                &std::fclose);
  if (!file) return std::nullopt;
  std::array<uint8_t, kHeaderBytes> header{};
  std::array<uint8_t, kEnd.size()> end{};
  // A file shorter than 24 bytes already fails at the first read; the seek then counts back from
  // the end.
  if (std::fread(header.data(), 1, header.size(), file.get()) != header.size() ||
      std::fseek(file.get(), -static_cast<long>(end.size()), SEEK_END) != 0 ||
      std::fread(end.data(), 1, end.size(), file.get()) != end.size())
    return std::nullopt;
  if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
      bigEndian(&header[8]) != 13 || std::memcmp(&header[12], "IHDR", 4) != 0 ||
      std::memcmp(end.data(), kEnd.data(), kEnd.size()) != 0)
    return std::nullopt;
  const uint32_t width = bigEndian(&header[16]);
  const uint32_t height = bigEndian(&header[20]);
  // The upper limit is also the largest 32-bit int, so the casts below cannot turn negative.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
