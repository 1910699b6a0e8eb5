#include "sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
void putLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint32_t getLittle(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// Linear resampling is plenty for speech going into a 22 kHz mp3.
std::vector<float> resample(const std::vector<float>& in, int fromRate) {
  if (fromRate == Wave::kRate || in.empty()) return in;
  const double step = double(fromRate) / Wave::kRate;
  std::vector<float> out(static_cast<std::size_t>(in.size() / step));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double at = i * step;
    const std::size_t left = std::min(static_cast<std::size_t>(at), in.size() - 1);
    const std::size_t right = std::min(left + 1, in.size() - 1);
    const double t = at - left;
    out[i] = static_cast<float>(in[left] * (1 - t) + in[right] * t);
  }
  return out;
}
}  // namespace

bool writeWavFile(const std::filesystem::path& path, const Wave& wave) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(wave.samples().size() * 2);
  std::string out = "RIFF";
  putLittle(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);
  putLittle(out, 1, 2);
  putLittle(out, Wave::kRate, 4);
  putLittle(out, Wave::kRate * 2, 4);
  putLittle(out, 2, 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, dataBytes, 4);
  for (float sample : wave.samples()) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    putLittle(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))),
              2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

std::optional<Wave> readWavFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  int channels = 0, rate = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    std::size_t size = getLittle(in, at + 4, 4);
    const std::size_t body = at + 8;
    // The speech program streams its output and leaves the data size unset.
    if (id == "data" && (size == 0 || size == 0xffffffff || body + size > in.size()))
      size = in.size() - body;
    if (body + size > in.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      if (getLittle(in, body, 2) != 1) return std::nullopt;
      channels = static_cast<int>(getLittle(in, body + 2, 2));
      rate = static_cast<int>(getLittle(in, body + 4, 4));
      bits = static_cast<int>(getLittle(in, body + 14, 2));
    } else if (id == "data") {
      if (bits != 16 || channels < 1 || rate <= 0) return std::nullopt;
      const std::size_t frames = size / (2 * channels);
      std::vector<float> mono(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += static_cast<std::int16_t>(getLittle(in, body + (f * channels + c) * 2, 2));
        mono[f] = static_cast<float>(sum / channels / 32768.0);
      }
      return Wave(resample(mono, rate));
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}
