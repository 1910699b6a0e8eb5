/*
 * Launches the application, makes sure there is a view, then repeats one turn: events, the
 * beforeFrame hook, a wait, one frame. Stepped runs feed the scene manager a fixed interval and
 * others the measured time.
 */
#include "engine/platform/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformView.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "engine/services/CurlWorker.h"

namespace engine {

namespace {
double monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

int DesktopLoop::run(Application& application) {
  application.initGLContextAttributes();
  if (!application.applicationDidFinishLaunching()) {
    logMessage(LogPriority::Error, "loop", "the application did not launch");
    return 1;
  }
  if (!ensureView()) return 1;
  SceneManager& manager = SceneManager::instance();
  // Set after launching, so the time spent loading does not count towards the first frame.
  lastFrame_ = nextFrame_ = monotonicSeconds();
  for (uint64_t turn = 0; options_.frameLimit == 0 || turn < options_.frameLimit; ++turn) {
    RefPtr<View> view = manager.view();
    if (manager.isMainLoopEnded() || !view || !view->isOpen()) break;
    view->pollEvents();
    if (options_.beforeFrame) options_.beforeFrame();
    // Events or the hook may have closed the window or ended the loop; checking again avoids one
    // more frame.
    if (manager.isMainLoopEnded() || !view->isOpen()) break;
    if (options_.stepped) {
      if (options_.paced) sleepToNextFrame();
      CurlWorker::waitUntilNoneUnderWay();
      manager.stepFrame(manager.frameInterval());
    } else {
      manager.stepFrame(waitForNextFrame());
    }
  }
  return 0;
}

bool DesktopLoop::ensureView() {
  if (platformView(options_.viewName, options_.frameSize, options_.headless)) return true;
  logMessage(LogPriority::Error, "loop", "no view to run in");
  return false;
}

double DesktopLoop::sleepToNextFrame() {
  // Counted from the time planned, not the time of waking, so oversleeping does not add up: due at
  // 10.00 and woken at 10.003, the next frame is still due at 10.02 for an interval of 0.02.
  nextFrame_ += SceneManager::instance().frameInterval();
  const double now = monotonicSeconds();
  if (nextFrame_ > now) {
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
    return monotonicSeconds();
  }
  // Behind (a slow frame, a debugger): start the rhythm again rather than rushing frames.
  nextFrame_ = now;
  return now;
}

double DesktopLoop::waitForNextFrame() {
  const double now = sleepToNextFrame();
  const double elapsed = now - lastFrame_;
  lastFrame_ = now;
  // A stall of 2 s with a limit of 0.1 advances the game by 0.1; lastFrame_ has moved on, so the
  // rest is never made up.
  return std::clamp(elapsed, 0.0, options_.maxFrameSeconds);
}

}  // namespace engine
