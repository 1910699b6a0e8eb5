/*
 * Converts between wave files and float samples. Writing builds the whole file in memory, header
 * first, then stores it. Reading loads the whole file and walks its chunks up to the sample data,
 * keeping rate and channels. The reader that returns a Wave builds on that: it averages the
 * channels first and resamples after, so the resampler only sees mono. Failures come back as false
 * or nullopt.
 */
#include "sound/WavFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {
constexpr int kIntegerPcm = 1;
constexpr int kFloatPcm = 3;
// Its real format is the first two bytes of the sub-format that follows.
constexpr int kExtensible = 0xfffe;

void putLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The caller makes sure that all the bytes lie inside the string. The unsigned char cast stops
// bytes from 0x80 up from spreading their sign into the higher bits.
std::uint32_t getLittle(const std::string& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

float sampleAt(const std::string& in, std::size_t at, int format) {
  if (format == kFloatPcm) return std::bit_cast<float>(getLittle(in, at, 4));
  // The 16-bit cast restores the sign, so 0xffff becomes -1 before scaling; -32768 maps to exactly
  // -1.
  return static_cast<float>(static_cast<std::int16_t>(getLittle(in, at, 2)) / 32768.0);
}

// Linear resampling is plenty for sounds going into a 22 kHz mp3 (speech comes resampled
// properly by sox).
std::vector<float> resample(const std::vector<float>& in, int fromRate) {
  if (fromRate == Wave::kRate || in.empty()) return in;
  // Input samples per output sample: at 44100 Hz the step is 2, so 1000 samples become 500.
  const double step = double(fromRate) / Wave::kRate;
  std::vector<float> out(static_cast<std::size_t>(in.size() / step));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double at = i * step;
    const std::size_t left = std::min(static_cast<std::size_t>(at), in.size() - 1);
    // The last sample has no right neighbour and is blended with itself.
    const std::size_t right = std::min(left + 1, in.size() - 1);
    const double t = at - left;
    out[i] = static_cast<float>(in[left] * (1 - t) + in[right] * t);
  }
  return out;
}
}  // namespace

float PcmAudio::peak() const {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

bool writeWavFile(const std::filesystem::path& path, const PcmAudio& audio) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.rate);
  std::string out = "RIFF";
  // This size counts what follows it: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
  // header, then the samples.
  putLittle(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittle(out, 16, 4);
  putLittle(out, kIntegerPcm, 2);
  putLittle(out, channels, 2);
  putLittle(out, rate, 4);
  // Bytes per second, then bytes per frame: 176400 and 4 for 44100 Hz stereo.
  putLittle(out, rate * channels * 2, 4);
  putLittle(out, channels * 2, 2);
  putLittle(out, 16, 2);
  out += "data";
  putLittle(out, dataBytes, 4);
  for (float sample : audio.samples) {
    // Clamping comes before the 16-bit cast, which would wrap: 1.2 scales to 39320 and would turn
    // into -26216.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    putLittle(out,
              static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))),
              2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A file that could not be opened also ends here as false, since the write on it fails.
  return static_cast<bool>(file);
}

bool writeWavFile(const std::filesystem::path& path, const Wave& wave) {
  return writeWavFile(path,
                      PcmAudio{.rate = Wave::kRate, .channels = 1, .samples = wave.samples()});
}

std::optional<PcmAudio> readPcmFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A missing file reads as an empty string and is turned away here.
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  // These stay zero until a format chunk is read, so sample data that comes before one counts as
  // unreadable.
  int format = 0, channels = 0, rate = 0, bits = 0;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    std::size_t size = getLittle(in, at + 4, 4);
    const std::size_t body = at + 8;
    // Programs that stream their output leave the data size unset.
    if (id == "data" && (size == 0 || size == 0xffffffff || body + size > in.size()))
      size = in.size() - body;
    // Any other chunk running past the end means a cut-off file; this check also keeps the field
    // reads below in range.
    if (body + size > in.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      format = static_cast<int>(getLittle(in, body, 2));
      if (format == kExtensible && size >= 26)
        format = static_cast<int>(getLittle(in, body + 24, 2));
      channels = static_cast<int>(getLittle(in, body + 2, 2));
      rate = static_cast<int>(getLittle(in, body + 4, 4));
      bits = static_cast<int>(getLittle(in, body + 14, 2));
    } else if (id == "data") {
      const bool readable =
          (format == kIntegerPcm && bits == 16) || (format == kFloatPcm && bits == 32);
      if (!readable || channels < 1 || rate <= 0) return std::nullopt;
      const std::size_t bytes = static_cast<std::size_t>(bits / 8);
      PcmAudio audio{.rate = rate, .channels = channels, .samples = {}};
      // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames, 4
      // samples.
      audio.samples.resize(size / (bytes * channels) * channels);
      for (std::size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] = sampleAt(in, body + i * bytes, format);
      return audio;
    }
    // Chunks start at even offsets, so an odd-sized one is followed by a padding byte its size
    // leaves out.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<Wave> readWavFile(const std::filesystem::path& path) {
  const auto audio = readPcmFile(path);
  if (!audio) return std::nullopt;
  std::vector<float> mono(audio->frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    // Averaging rather than summing keeps channels that are each within full scale from exceeding
    // it together.
    double sum = 0;
    for (int c = 0; c < audio->channels; ++c) sum += audio->samples[f * audio->channels + c];
    mono[f] = static_cast<float>(sum / audio->channels);
  }
  return Wave(resample(mono, audio->rate));
}
