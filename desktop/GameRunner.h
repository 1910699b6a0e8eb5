#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/ReplayScript.h"
#include "desktop/RunnerOptions.h"

namespace runner {

class FreshFolder;
class SamplePromotionServer;
class ScenePerformance;
class TraceWriter;

// One run of the game on the desktop: sets up the folders, the services, the window or the
// offscreen view and the trace, launches the game and drives its frames until the run ends.
class GameRunner {
 public:
  static constexpr const char* kApplicationName = "party-cake";
  static constexpr const char* kWindowTitle = "Party Cake";
  static constexpr int kExitBadUsage = 2;
  static constexpr int kExitTraceLost = 3;

  explicit GameRunner(RunnerOptions options);
  ~GameRunner();

  // Plays these commands as --script would, in place of it: a script made in memory.
  void setScript(std::vector<ScriptCommand> commands);
  // The process exit status.
  int run();
  // The figures of a --profile run once it has ended; null without --profile.
  const ScenePerformance* profile() const { return profile_.get(); }

 private:
  // Everything that can refuse the run before the game starts; false with the reason printed.
  bool prepare();
  void setUpFolders();
  void setUpPromotionServer();
  int play();

  RunnerOptions options_;
  std::vector<ScriptCommand> script_;
  bool scripted_ = false;
  // The demo's writable folder, unless --data-dir names one.
  std::unique_ptr<FreshFolder> demoFolder_;
  std::unique_ptr<TraceWriter> trace_;
  // Only while no --promo-base names the maker's server.
  std::unique_ptr<SamplePromotionServer> samplePromotion_;
  std::unique_ptr<ScenePerformance> profile_;
};

// Where the game data is: $GAME_DATA_DIR, else the data/ folder of the source tree.
std::string gameDataFolder();
// The replay --demo plays: $GAME_DEMO_SCRIPT, else the whole game's replay in the source tree.
std::string demoScriptFile();

}  // namespace runner
