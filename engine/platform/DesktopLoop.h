#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/base/Vec2.h"

namespace engine {

class Application;

// The desktop's main loop: launches the application, then polls events and runs frames
// until the scene manager's main loop ends or the window closes.
class DesktopLoop {
 public:
  struct Options {
    // Each frame advances exactly the scene manager's frame interval and nothing sleeps
    // (tests, replays); otherwise frames follow the wall clock. A stepped frame starts once
    // the transfers under way have handed their outcomes over, so that a run repeats exactly
    // with a server too.
    bool stepped = false;
    // Stepped frames that also wait for their time on the wall clock, so that a replay plays
    // at real speed for someone watching and still repeats exactly: a slow frame delays the
    // ones after it rather than stretching game time.
    bool paced = false;
    // Loop turns to run at most; 0 runs until the end. A turn spent in the background
    // (loop stopped) counts too.
    uint64_t frameLimit = 0;
    // A frame of the wall clock never advances the game by more than this.
    double maxFrameSeconds = 0.1;
    // The view made when the launch made none.
    std::string viewName = "game";
    Size frameSize{640, 960};
    bool headless = false;
    // Runs each turn after the window's events, before the frame: replays feed their input
    // here. Ending the main loop in it runs no further frame.
    std::function<void()> beforeFrame;
  };

  explicit DesktopLoop(Options options) : options_(std::move(options)) {}
  // The process exit code: 0 after a normal end, 1 when launching or the view failed.
  int run(Application& application);

 private:
  bool ensureView();
  // Sleeps to the next frame and returns the game time it advances.
  double waitForNextFrame();
  // Sleeps until the next frame is due and returns the wall clock then.
  double sleepToNextFrame();

  Options options_;
  double lastFrame_ = 0;
  double nextFrame_ = 0;
};

}  // namespace engine
