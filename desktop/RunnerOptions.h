#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace runner {

// What the command line asks of a run of the desktop game.
struct RunnerOptions {
  enum class Outcome { Run, Help, Invalid };
  static constexpr const char* kNoPromotionServer = "none";

  // Reads the arguments after the program name; an Invalid outcome names the fault in error.
  static Outcome parse(const std::vector<std::string>& arguments, RunnerOptions& options,
                       std::string& error);
  // The text of --help.
  static std::string helpText();

  bool headless = false;
  // None: as large as fits the screen in the design space's shape, or the design size
  // headless.
  std::optional<engine::Size> windowSize;
  // Empty: the desktop's usual folder for the game's files.
  std::string dataDir;
  std::string scriptPath;
  std::string tracePath;
  // 0: no limit.
  uint64_t frames = 0;
  double seconds = 0;
  // Empty: the game's first scene.
  std::string sceneName;
  // How the simulated platform side answers: the banner height it reports (device pixels)
  // and after how long an interstitial is closed, or never.
  int bannerHeight = 100;
  double interstitialCloseSeconds = 3;
  bool interstitialCloses = true;
  // Prints per-scene frame times at exit.
  bool profile = false;
  // Plays the bundled replay of the whole game (no --script with it), with no promotion
  // server and no banner unless they are given, in a fresh folder unless --data-dir names one.
  bool demo = false;
  // Debug lines of the log on stderr too, not only in the trace.
  bool verbose = false;
  // The maker's web server; empty: the sample promotion from a server of the runner's own;
  // kNoPromotionServer: none at all, every promotion request fails at once.
  std::string promoBase;
  // Empty: the sample server's privacy page, or the compiled-in one with --promo-base.
  std::string privacyUrl;
};

}  // namespace runner
