#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "engine/platform/Application.h"

// The game's single application object: on launch it sets up the view, the frame rate, the
// design space and the asset search paths and runs the first scene; in the background the
// frame loop stops. The runner may change a few things before launch.
class GameApplication : public engine::Application {
 public:
  static constexpr const char* kViewName = "thisGame";
  static constexpr double kFrameInterval = 1.0 / 30.0;
  static constexpr const char* kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds"};

  // The one that exists, or null.
  static GameApplication* instance();

  GameApplication() = default;

  // QA: run another scene first (by class name); unknown names fall back to the usual first.
  void setFirstScene(std::string className) { firstScene_ = std::move(className); }
  // The game data folder; empty keeps the file system's default root.
  void setDefaultRoot(std::string directory) { defaultRoot_ = std::move(directory); }
  // Only used when the platform has not made a view yet.
  void setViewOptions(engine::Size framePixels, bool headless);

  void initGLContextAttributes() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  bool ensureView();
  void addSearchPaths();
  bool runFirstScene();

  // Empty: the usual first scene.
  std::string firstScene_;
  std::string defaultRoot_;
  engine::Size framePixels_{640, 960};
  bool headless_ = false;
};
