#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "sound/Levels.h"
#include "sound/Loudness.h"
#include "sound/SoundFiles.h"

namespace {
// The game's volumes: the music plays at the mixer's full music volume (nothing lowers it),
// every effect at gain 1 with the effects volume left at 1 (app/Music.cpp), and a centred
// mono effect at full level on both sides, so all of them add up at unity.
constexpr double kMusicVolume = 1;
constexpr double kEffectVolume = 1;
const char* const kMusic = "sounds/_bg.mp3";

// Effects that one call of the game's code starts at the same instant.
struct Together {
  const char* what;
  std::vector<const char*> sounds;
};
// What a scene plays over the music: its spoken lines, its other effects and the effects it
// starts together, read from the scene's code.
struct SceneSounds {
  const char* scene;
  std::vector<const char*> lines;
  std::vector<const char*> effects;
  std::vector<Together> together;
};

const std::vector<SceneSounds> kScenes = {
    {.scene = "main menu",
     .lines = {"sounds/welcome.mp3", "sounds/boy-laugh.mp3"},
     .effects = {"sounds/selection.mp3"},
     .together = {}},
    {.scene = "getting-ready step",
     .lines = {"sounds/clean/speaking/apparn.mp3", "sounds/clean/speaking/fill the cap.mp3",
               "sounds/clean/speaking/shower.mp3", "sounds/clean/speaking/stitching.mp3",
               "sounds/packing/0.mp3", "sounds/packing/5.mp3", "sounds/packing/6.mp3",
               "sounds/lastPopups/0.mp3", "sounds/congratulation2.mp3"},
     .effects = {"sounds/clean/gas-pump.mp3", "sounds/clean/shower.mp3",
                 "sounds/clean/needle-sound.mp3", "sounds/sel_2.mp3", "sounds/tick-sound.mp3",
                 "sounds/selection.mp3", "sounds/completionBook.mp3"},
     .together = {{"a stage done",
                   {"sounds/apply-on-completion-popup.mp3", "sounds/completion.mp3"}},
                  {"the closing line",
                   {"sounds/lastPopups/0.mp3", "misc/coins/sounds/coins.mp3",
                    "sounds/apply-on-completion-popup.mp3", "sounds/completion.mp3"}}}},
    // Only its closing, the game's fullest moment: the step rounds its reward off with the
    // completion sound once more, so it plays twice over itself.
    {.scene = "chocolate step",
     .lines = {"sounds/lastPopups/2.mp3"},
     .effects = {},
     .together = {{"the closing line",
                   {"sounds/lastPopups/2.mp3", "misc/coins/sounds/coins.mp3",
                    "sounds/apply-on-completion-popup.mp3", "sounds/completion.mp3",
                    "sounds/completion.mp3"}}}},
};

std::string dbfs(double level) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f dBFS", loudness::decibels(level));
  return text;
}

class Measurement {
 public:
  explicit Measurement(AssetOutput& output) : output_(output) {}

  const PcmAudio* sound(const std::string& path) {
    auto found = decoded_.find(path);
    if (found == decoded_.end()) found = decoded_.emplace(path, decodeMp3(output_, path)).first;
    return found->second ? &*found->second : nullptr;
  }

  // The loudest the music and this sound can reach together: their peaks coinciding.
  double withMusic(double effectPeak, double musicPeak) const {
    return musicPeak * kMusicVolume + effectPeak * kEffectVolume;
  }

  void checkCeiling(const std::string& what, double level) {
    if (level > levels::kMixCeiling)
      output_.reportError("music with " + what + " reaches " + dbfs(level) + ", over " +
                          dbfs(levels::kMixCeiling));
  }

 private:
  AssetOutput& output_;
  std::map<std::string, std::optional<PcmAudio>> decoded_;
};

void reportScene(Measurement& measured, const SceneSounds& scene, const PcmAudio& music) {
  const double musicPeak = music.peak();
  double loudest = 0;
  std::string loudestWhat;
  const auto consider = [&](const std::string& what, double peak) {
    const double level = measured.withMusic(peak, musicPeak);
    measured.checkCeiling(what, level);
    if (level > loudest) loudest = level, loudestWhat = what;
    return level;
  };
  double quietestLine = 1;
  for (const char* line : scene.lines) {
    if (const PcmAudio* spoken = measured.sound(line)) {
      consider(line, spoken->peak());
      quietestLine = std::min(quietestLine, loudness::activeRms(*spoken));
    }
  }
  for (const char* effect : scene.effects)
    if (const PcmAudio* sound = measured.sound(effect)) consider(effect, sound->peak());
  for (const Together& moment : scene.together) {
    std::vector<PcmAudio> sounds;
    for (const char* path : moment.sounds)
      if (const PcmAudio* sound = measured.sound(path)) sounds.push_back(*sound);
    if (const auto mix = loudness::startedTogether(sounds))
      std::printf("sound-levels: %s: music with %s: %s\n", scene.scene, moment.what,
                  dbfs(consider(moment.what, mix->peak())).c_str());
  }
  std::printf(
      "sound-levels: %s: loudest moment %s (music with %s); the quietest spoken line is %.1f dB "
      "over the music (speech level over rms)\n",
      scene.scene, dbfs(loudest).c_str(), loudestWhat.c_str(),
      loudness::decibels(quietestLine) - loudness::decibels(loudness::rms(music)));
}

std::vector<std::string> everySound(const AssetOutput& output) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(output.dataDir()))
    if (entry.path().extension() == ".mp3")
      paths.push_back(std::filesystem::relative(entry.path(), output.dataDir()).generic_string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Prints every sound's length and peak, the scenes' loudest moments, and fails the run
// when the music with any one sound, or with what a scene starts together, clips.
void measureSoundLevels(AssetOutput& output) {
  Measurement measured(output);
  const PcmAudio* music = measured.sound(kMusic);
  if (!music) return;
  std::printf("sound-levels: %s: %.1f s, %d Hz, %d channels, peak %s, rms %s\n", kMusic,
              double(music->frames()) / music->rate, music->rate, music->channels,
              dbfs(music->peak()).c_str(), dbfs(loudness::rms(*music)).c_str());
  for (const std::string& path : everySound(output)) {
    const PcmAudio* sound = path == kMusic ? nullptr : measured.sound(path);
    if (!sound) continue;
    std::printf("sound-levels: %s: %.2f s, peak %s, with the music %s\n", path.c_str(),
                double(sound->frames()) / sound->rate, dbfs(sound->peak()).c_str(),
                dbfs(measured.withMusic(sound->peak(), music->peak())).c_str());
    measured.checkCeiling(path, measured.withMusic(sound->peak(), music->peak()));
  }
  for (const SceneSounds& scene : kScenes) reportScene(measured, scene, *music);
}

const ModuleRegistration kRegistration("sound-levels", measureSoundLevels,
                                       AssetModule::Stage::review);
}  // namespace
