/*
 * Carries one run from its options to an exit status. prepare() loads the script and checks what
 * can refuse the run, then the folders and the promotion server are set up, and play() creates the
 * view and services and drives the loop. Before each frame the loop checks the run's limits,
 * delivers platform answers and then plays script commands. The services are locals of play()
 * installed through global pointers, so they are uninstalled there before it returns.
 */
#include "desktop/GameRunner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameApplication.h"
#include "app/SceneRegistry.h"
#include "common/DesignSpace.h"
#include "desktop/DesktopPlatformSide.h"
#include "desktop/FreshFolder.h"
#include "desktop/SamplePromotionServer.h"
#include "desktop/ScenePerformance.h"
#include "desktop/ScriptPlayer.h"
#include "desktop/TraceLogSink.h"
#include "desktop/TraceWriter.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/DesktopLoop.h"
#include "engine/platform/DesktopView.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/SdlMixerAudio.h"
#include "promo/PromotionServer.h"

namespace runner {

namespace {
// Frame times are sums of 1/30 that are not exact in binary.
constexpr double kTimeMargin = 1e-6;
}  // namespace

std::string gameDataFolder() {
  const char* chosen = std::getenv("GAME_DATA_DIR");
  // A variable that is set but empty counts as unset, and the path built into the program is used.
  return chosen && *chosen ? chosen : GAME_DATA_DIR;
}

std::string demoScriptFile() {
  const char* chosen = std::getenv("GAME_DEMO_SCRIPT");
  return chosen && *chosen ? chosen : DEMO_SCRIPT;
}

GameRunner::GameRunner(RunnerOptions options) : options_(std::move(options)) {}

GameRunner::~GameRunner() = default;

void GameRunner::setScript(std::vector<ScriptCommand> commands) {
  script_ = std::move(commands);
  scripted_ = true;
}

int GameRunner::run() {
  if (!prepare()) return kExitBadUsage;
  // It lives in run() so that it covers folder setup as well as play; prepare() comes before it
  // and prints its errors straight to stderr.
  TraceLogSink log(options_.verbose);
  setUpFolders();
  setUpPromotionServer();
  return play();
}

bool GameRunner::prepare() {
  std::string error;
  // The demo replaces a script path given in the options, but commands from setScript() win over
  // both, since no file is loaded once scripted_ is set.
  if (options_.demo) options_.scriptPath = demoScriptFile();
  if (!scripted_ && !options_.scriptPath.empty()) {
    ReplayScript script;
    if (!script.load(options_.scriptPath, error)) {
      std::fprintf(stderr, "game: %s\n", error.c_str());
      return false;
    }
    setScript(script.commands());
  }
  if (options_.demo && options_.dataDir.empty()) {
    // The replay starts from a first launch, and the player's own progress stays as it was.
    demoFolder_ = std::make_unique<FreshFolder>("party-cake-demo");
    if (demoFolder_->path().empty()) {
      std::fprintf(stderr, "game: no fresh folder for the demo could be made\n");
      return false;
    }
    options_.dataDir = demoFolder_->path();
  }
  if (!options_.sceneName.empty() && !SceneRegistry::find(options_.sceneName)) {
    std::string known;
    for (const std::string& name : SceneRegistry::names())
      known += (known.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "game: no scene named %s; the scenes are: %s\n",
                 options_.sceneName.c_str(), known.c_str());
    return false;
  }
  // Opened after the other checks, so a run refused by one of them never opens the trace file.
  if (!options_.tracePath.empty()) {
    trace_ = TraceWriter::open(options_.tracePath, error);
    if (!trace_) {
      std::fprintf(stderr, "game: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

void GameRunner::setUpFolders() {
  engine::FileSystem& files = engine::FileSystem::instance();
  files.setApplicationName(kApplicationName);
  // Absolute, since the game hands paths in it to readers that search the data folders.
  if (!options_.dataDir.empty())
    files.setWritableFolder(std::filesystem::absolute(options_.dataDir).string());
  // The store's file lies in the writable folder, so this must follow setWritableFolder(); the
  // other way round a demo would use the player's own store.
  engine::KeyValueStore::instance().setFilePath(files.writableFolder() +
                                                engine::KeyValueStore::kFileName);
  if (demoFolder_)
    engine::logMessage(engine::LogPriority::Info, "runner",
                       "the demo plays in %s, removed at the end (--data-dir keeps a folder)",
                       demoFolder_->path().c_str());
  std::error_code error;
  // Missing data is only a warning, and the run goes on.
  if (!std::filesystem::is_directory(gameDataFolder(), error))
    engine::logMessage(engine::LogPriority::Warn, "runner",
                       "no game data in %s (GAME_DATA_DIR names another folder)",
                       gameDataFolder().c_str());
}

void GameRunner::setUpPromotionServer() {
  if (options_.promoBase.empty()) {
    samplePromotion_ = std::make_unique<SamplePromotionServer>(samplePromotionFolder());
    // If the sample server cannot listen, both addresses stay as they were and the run continues.
    if (samplePromotion_->isListening()) {
      PromotionServer::setBaseUrl(samplePromotion_->baseUrl());
      PromotionServer::setPrivacyPageUrl(samplePromotion_->privacyPageUrl());
      engine::logMessage(engine::LogPriority::Info, "runner", "sample promotion served at %s",
                         samplePromotion_->baseUrl().c_str());
    }
  } else {
    PromotionServer::setBaseUrl(
        options_.promoBase == RunnerOptions::kNoPromotionServer ? "" : options_.promoBase);
  }
  // Last, so that a privacy page named in the options replaces the sample server's.
  if (!options_.privacyUrl.empty()) PromotionServer::setPrivacyPageUrl(options_.privacyUrl);
}

int GameRunner::play() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  engine::DesktopWindowOptions window;
  window.title = kWindowTitle;
  // Only the default size may be fitted to the screen; a size the user asked for is passed on with
  // fitting off.
  window.frameSize = options_.windowSize.value_or(kDesignSize);
  window.fitToScreen = !options_.windowSize;
  window.keepShape = true;
  window.headless = options_.headless;
  engine::DesktopView* view = engine::DesktopView::create(GameApplication::kViewName, window);
  // Nothing has been installed yet, so this early return has nothing to undo.
  if (!view) return 1;
  manager.setView(view);
  // The view can turn out offscreen without being asked to; that counts as headless too, for the
  // URL opener, the clock and the pacing.
  const bool headless = options_.headless || view->isOffscreen();

  engine::SdlMixerAudio audio;
  engine::setAudioPlayer(&audio);
  engine::DesktopUrlOpener urlOpener(!headless);
  engine::setUrlOpener(&urlOpener);
  DesktopPlatformSide platform(
      {options_.bannerHeight, options_.interstitialCloseSeconds, options_.interstitialCloses});

  GameApplication application;
  application.setDefaultRoot(gameDataFolder());
  if (!options_.sceneName.empty()) application.setFirstScene(options_.sceneName);

  ScriptPlayer player(script_, trace_.get());
  engine::DesktopLoop::Options loop;
  // A script always gets the stepped clock, even in a window. So a windowed demo is stepped and
  // paced, a headless demo is stepped and unpaced, and a plain windowed game is neither.
  loop.stepped = headless || scripted_;
  // Someone watches a demo in a window: at real speed, on the stepped clock its replay needs.
  loop.paced = options_.demo && !headless;
  const bool limited = options_.frames > 0 || options_.seconds > 0;
  loop.beforeFrame = [&] {
    const bool framesDone = options_.frames > 0 && manager.frameCount() >= options_.frames;
    // For a limit of 1 second, thirty steps of 1/30 may add up to slightly less than 1; without
    // the margin the run would then last a frame longer.
    const bool secondsDone =
        options_.seconds > 0 && manager.time() + kTimeMargin >= options_.seconds;
    if (framesDone || secondsDone) {
      manager.endMainLoop();
      return;
    }
    // Answers come before the script's commands, so a tap due in the frame where an interstitial
    // closes meets the game after the close.
    platform.beforeFrame();
    player.beforeFrame();
    // With a frame or time limit the run continues past the script's end until the limit; without
    // one, the end of the script ends it.
    if (scripted_ && !limited && player.isFinished()) manager.endMainLoop();
  };
  if (options_.profile) {
    profile_ = std::make_unique<ScenePerformance>();
    manager.setFrameObserver(profile_.get());
  }
  const int status = engine::DesktopLoop(loop).run(application);
  manager.setFrameObserver(nullptr);
  if (profile_) std::fputs(profile_->report().c_str(), stdout);

  // The scenes leave while the services they use are still installed.
  manager.reset();
  manager.setView(nullptr);
  // Objects still waiting in the pool are released here, before the audio player and URL opener
  // are taken away.
  engine::AutoreleasePool::instance().drain();
  engine::setUrlOpener(nullptr);
  engine::setAudioPlayer(nullptr);
  // A lost trace replaces the loop's own status, so a run that otherwise succeeded still reports
  // the failure.
  if (trace_ && !trace_->failure().empty()) {
    std::fprintf(stderr, "game: %s\n", trace_->failure().c_str());
    return kExitTraceLost;
  }
  return status;
}

}  // namespace runner
