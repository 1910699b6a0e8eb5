#include "sound/SoundFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ProcessRunner.h"

namespace {
std::optional<PcmAudio> decode(const std::filesystem::path& mp3, const std::filesystem::path& wav) {
  if (runProcess({"lame", "--quiet", "--decode", mp3.string(), wav.string()}) != 0)
    return std::nullopt;
  return readPcmFile(wav);
}

bool encode(const PcmAudio& audio, const std::filesystem::path& wav,
            const std::filesystem::path& mp3, const std::vector<std::string>& rateOptions) {
  if (!writeWavFile(wav, audio)) return false;
  // Constant bit rate and no replay-gain analysis keep the bytes the same on every run.
  std::vector<std::string> command = {"lame", "--quiet", "--cbr", "--noreplaygain"};
  command.insert(command.end(), rateOptions.begin(), rateOptions.end());
  command.insert(command.end(), {wav.string(), mp3.string()});
  return runProcess(command) == 0;
}

void scale(PcmAudio& audio, double factor) {
  for (float& sample : audio.samples) sample = static_cast<float>(sample * factor);
}

// Writes the sound so that it peaks at `peak` as the game decodes it. Encoding overshoots
// on sharp sounds (a hiss, a click) by up to a few dB, so a file that decodes louder is
// encoded again, scaled down by as much, until it fits.
void writeAtPeak(AssetOutput& output, const std::string& relativePath, PcmAudio audio, double peak,
                 const std::vector<std::string>& rateOptions) {
  constexpr int kMostEncodings = 4;
  if (audio.peak() > 0) scale(audio, peak / audio.peak());
  const auto wavPath = output.scratchFile(relativePath + ".wav");
  const auto mp3Path = output.scratchFile(relativePath);
  const auto checkPath = output.scratchFile(relativePath + ".decoded.wav");
  bool encoded = false;
  for (int attempt = 0; attempt < kMostEncodings; ++attempt) {
    encoded = encode(audio, wavPath, mp3Path, rateOptions);
    const auto decoded = encoded ? decode(mp3Path, checkPath) : std::nullopt;
    encoded = encoded && decoded;
    if (!encoded || decoded->peak() <= peak) break;
    scale(audio, peak / decoded->peak());
  }
  std::ifstream mp3(mp3Path, std::ios::binary);
  if (!encoded || !mp3) {
    output.reportError("lame could not encode " + relativePath);
    return;
  }
  output.writeData(relativePath, std::string(std::istreambuf_iterator<char>(mp3),
                                             std::istreambuf_iterator<char>()));
}
}  // namespace

void writeMp3(AssetOutput& output, const std::string& relativePath, const Wave& wave,
              double level) {
  PcmAudio audio{.rate = Wave::kRate, .channels = 1, .samples = wave.samples()};
  // A sound made quieter than full scale keeps that share of its level.
  const double peak = level * std::min(1.0, double(audio.peak()));
  // 48 kbit/s mono is clear for a 22 kHz voice or blip and keeps the files small.
  writeAtPeak(output, relativePath, std::move(audio), peak, {"-m", "m", "-b", "48"});
}

void writeMusicMp3(AssetOutput& output, const std::string& relativePath, const PcmAudio& music,
                   double peak) {
  writeAtPeak(output, relativePath, music, peak,
              {"-m", music.channels == 1 ? "m" : "j", "-b", "128"});
}

std::optional<PcmAudio> decodeMp3(AssetOutput& output, const std::string& relativePath) {
  const auto decoded =
      decode(output.dataPath(relativePath), output.scratchFile("decoded/" + relativePath + ".wav"));
  if (!decoded) output.reportError("lame could not decode " + relativePath);
  return decoded;
}
