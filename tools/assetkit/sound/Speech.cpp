#include "sound/Speech.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "kit/AssetOutput.h"
#include "kit/ProcessRunner.h"
#include "sound/SoundFiles.h"
#include "sound/WavFile.h"

namespace {
// Festival's HTS engine speaks at any pace (its "-r" rate) and sox's "speed" raises pitch and
// pace together by resampling. Speaking slower by the pitch factor first and resampling
// after gives the shifted voice its pace back without the echo of a time-stretching shift.
// A word without a vowel would be spelled out, so the yummy hum is in the lexicon.
std::string festivalSetup(double rate) {
  return "(begin (voice_cmu_us_slt_arctic_hts) "
         "(lex.add.entry '(\"mmm\" nil (((m m m) 1)))) "
         "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " +
         std::to_string(rate) + ")))))";
}
}  // namespace

Wave speak(AssetOutput& output, const std::string& text, const Voice& voice) {
  const std::string name = "speech-" + std::to_string(std::hash<std::string>{}(text)) + "-" +
                           std::to_string(voice.semitones) + "-" + std::to_string(voice.speed);
  const auto textPath = output.scratchFile(name + ".txt");
  const auto spokenPath = output.scratchFile(name + ".wav");
  const auto shiftedPath = output.scratchFile(name + "-shifted.wav");
  std::ofstream(textPath) << text << "\n";
  const double pitchFactor = std::pow(2.0, voice.semitones / 12);
  // text2wave exits with 0 even when the voice is missing, so what it wrote tells.
  if (runProcess({"text2wave", "-eval", festivalSetup(voice.speed / pitchFactor), textPath.string(),
                  "-o", spokenPath.string()}) != 0 ||
      !std::filesystem::exists(spokenPath)) {
    output.reportError(
        "festival (text2wave) with the voice cmu_us_slt_arctic_hts "
        "(festvox-us-slt-hts) could not speak \"" +
        text + "\"");
    return Wave();
  }
  // Float output and the repeatable mode keep sox from dithering with fresh noise each run;
  // its guard lowers a line that the resampling would push past full scale.
  const auto wave = runProcess({"sox", "-R", "-G", spokenPath.string(), "-e", "floating-point",
                                "-b", "32", "-r", std::to_string(Wave::kRate), shiftedPath.string(),
                                "speed", std::to_string(pitchFactor)}) == 0
                        ? readWavFile(shiftedPath)
                        : std::nullopt;
  if (!wave) {
    output.reportError("sox could not shift the voice of \"" + text + "\"");
    return Wave();
  }
  return Wave(*wave).trimSilence();
}

void writeSpokenLine(AssetOutput& output, const std::string& relativePath, const std::string& text,
                     const Voice& voice, double level) {
  Wave line = speak(output, text, voice);
  // The error is reported already; a silent file in its place would only hide it.
  if (line.samples().empty()) return;
  // The limiter takes 6 dB off the sharpest peaks ("Wow!"), so a line is as loud as its
  // words and not as its loudest syllable.
  writeMp3(output, relativePath, line.normalize().limit(0.5).normalize().fade(0.01, 0.04), level);
}
