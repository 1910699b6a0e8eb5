#include "sound/SoundFiles.h"

#include <fstream>
#include <iterator>

#include "kit/AssetOutput.h"
#include "kit/ProcessRunner.h"
#include "sound/WavFile.h"

void writeMp3(AssetOutput& output, const std::string& relativePath, const Wave& wave) {
  const auto wavPath = output.scratchFile(relativePath + ".wav");
  const auto mp3Path = output.scratchFile(relativePath);
  if (!writeWavFile(wavPath, wave)) {
    output.reportError("cannot write " + wavPath.string());
    return;
  }
  // Constant 48 kbit/s mono keeps files small and their bytes the same on every run.
  const int status = runProcess({"lame", "--quiet", "-m", "m", "-b", "48", "--cbr",
                                 "--noreplaygain", wavPath.string(), mp3Path.string()});
  std::ifstream mp3(mp3Path, std::ios::binary);
  if (status != 0 || !mp3) {
    output.reportError("lame could not encode " + relativePath);
    return;
  }
  output.writeData(relativePath, std::string(std::istreambuf_iterator<char>(mp3),
                                             std::istreambuf_iterator<char>()));
}

Wave speak(AssetOutput& output, const std::string& text, const Voice& voice) {
  const auto wavPath =
      output.scratchFile("speech-" + std::to_string(std::hash<std::string>{}(text)) + ".wav");
  const int status =
      runProcess({"espeak-ng", "-v", voice.name, "-p", std::to_string(voice.pitch), "-s",
                  std::to_string(voice.wordsPerMinute), "-w", wavPath.string(), text});
  const auto wave = status == 0 ? readWavFile(wavPath) : std::nullopt;
  if (!wave) {
    output.reportError("espeak-ng could not speak \"" + text + "\"");
    return Wave();
  }
  return *wave;
}

void writeSpokenLine(AssetOutput& output, const std::string& relativePath,
                     const std::string& text) {
  writeMp3(output, relativePath, speak(output, text).normalize().fade(0.005, 0.05));
}
