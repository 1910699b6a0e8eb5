/*
 * Turns the calls of a drawing surface into launches, frames, input and pauses for the scene
 * manager and the application. A successful init has to come first: it records the calling thread
 * as the game's and launches the application once. Frames, input and pauses then check the launch
 * and the thread before they touch any state. The records of touches and keys that are down decide
 * which moves and releases are passed on; a pause empties both, and a resume restarts the frame
 * clock.
 */
#include "engine/platform/android/EngineSurface.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformView.h"
#include "engine/platform/android/AndroidKeyCodes.h"
#include "engine/platform/android/GlesSurfaceView.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

namespace engine {

namespace {
// A steady clock does not jump when the device's time is set. Only differences between two
// readings mean anything.
double monotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

bool EngineSurface::init(Size surfacePixels) {
  // Checked before anything is stored, so a refused size leaves the thread, the view and the
  // launch as they were.
  if (surfacePixels.width < 1 || surfacePixels.height < 1) {
    logMessage(LogPriority::Error, "surface", "cannot draw on a surface of %gx%g",
               surfacePixels.width, surfacePixels.height);
    return false;
  }
  // A recreated surface may come with a new thread of its own.
  gameThread_ = std::this_thread::get_id();
  SceneManager& manager = SceneManager::instance();
  if (View* view = manager.view()) {
    // Only this kind of view has a context to take up. Attaching comes before the resize, so a
    // device made for a new context receives the new size too.
    if (auto* surfaceView = dynamic_cast<GlesSurfaceView*>(view))
      surfaceView->attachCurrentContext();
    view->setFrameSize(surfacePixels);
  }
  if (launched_) return true;
  Application* application = Application::instance();
  if (!application) {
    logMessage(LogPriority::Error, "surface", "no application to launch");
    return false;
  }
  // The context's buffers are chosen before any view is made.
  application->initGLContextAttributes();
  // A phone's surface has its GL ES context current here; the desktop JVM test has none and
  // draws offscreen.
  if (!platformView(kViewName, surfacePixels, true)) {
    logMessage(LogPriority::Error, "surface", "no view to draw in; not launching");
    return false;
  }
  if (!application->applicationDidFinishLaunching()) {
    logMessage(LogPriority::Error, "surface", "the application did not launch");
    return false;
  }
  // Set only when every step has succeeded, so after a failed launch the next init tries again.
  launched_ = true;
  lastFrameTime_ = -1;
  return true;
}

bool EngineSurface::frame() {
  SceneManager& manager = SceneManager::instance();
  if (!launched_ || !isOnGameThread("a frame") || manager.isMainLoopEnded()) return false;
  manager.stepFrame(nextFrameSeconds());
  // The step itself may end the main loop, so it is asked again and the caller learns of it in the
  // same call.
  return !manager.isMainLoopEnded();
}

double EngineSurface::nextFrameSeconds() {
  const double interval = SceneManager::instance().frameInterval();
  // Stepped frames leave lastFrameTime_ alone, so the first wall-clock frame after them measures
  // from the last wall-clock one, up to the cap.
  if (stepped_) return interval;
  const double now = monotonicSeconds();
  // The first frame has no earlier one to measure from and counts as one interval.
  const double elapsed = lastFrameTime_ < 0 ? interval : now - lastFrameTime_;
  lastFrameTime_ = now;
  // After a stall of 2.5 seconds the game advances 0.1, so it falls behind the clock instead of
  // leaping ahead.
  return std::clamp(elapsed, 0.0, kMaxFrameSeconds);
}

bool EngineSurface::isOnGameThread(const char* what) const {
  if (std::this_thread::get_id() == gameThread_) return true;
  // The game's state is the game loop's alone; a call from elsewhere would race with it.
  logMessage(LogPriority::Error, "surface",
             "%s from a thread other than the game loop's is ignored", what);
  return false;
}

bool EngineSurface::acceptsInput(const char* what) const {
  if (!launched_) {
    logMessage(LogPriority::Warn, "surface", "%s before the launch is ignored", what);
    return false;
  }
  return isOnGameThread(what);
}

void EngineSurface::touchBegan(int id, Vec2 pixel) {
  if (!acceptsInput("a touch")) return;
  touchesDown_[id] = pixel;
  SceneManager::instance().handleTouchInWindow(TouchPhase::Began, id, pixel);
}

void EngineSurface::touchesMoved(const std::vector<TouchPoint>& touches) {
  if (!acceptsInput("a touch")) return;
  for (const TouchPoint& touch : touches) {
    auto it = touchesDown_.find(touch.id);
    // Skips touches whose start was refused or which a pause has already cancelled; the game never
    // hears of a move without its beginning.
    if (it == touchesDown_.end()) continue;
    it->second = touch.pixel;
    SceneManager::instance().handleTouchInWindow(TouchPhase::Moved, touch.id, touch.pixel);
  }
}

void EngineSurface::touchEnded(int id, Vec2 pixel) {
  if (!acceptsInput("a touch")) return;
  // A touch that a pause cancelled is no longer in the map, so its late release does not end it a
  // second time.
  if (touchesDown_.erase(id) == 0) return;
  SceneManager::instance().handleTouchInWindow(TouchPhase::Ended, id, pixel);
}

void EngineSurface::touchesCancelled(const std::vector<TouchPoint>& touches) {
  if (!acceptsInput("a touch")) return;
  for (const TouchPoint& touch : touches) {
    if (touchesDown_.erase(touch.id) == 0) continue;
    SceneManager::instance().handleTouchInWindow(TouchPhase::Cancelled, touch.id, touch.pixel);
  }
}

void EngineSurface::cancelTouches() {
  // The map is emptied before any handler runs, so a handler that calls back in finds no touches
  // down and cannot disturb the loop. Each touch is cancelled at its last known pixel.
  const auto touches = std::move(touchesDown_);
  touchesDown_.clear();
  for (const auto& [id, pixel] : touches)
    SceneManager::instance().handleTouchInWindow(TouchPhase::Cancelled, id, pixel);
}

bool EngineSurface::keyDown(int platformKey, int repeatCount) {
  const KeyCode key = keyCodeForAndroidKey(platformKey);
  // None is tested first, so keys without a use do not log a refusal.
  if (key == KeyCode::None || !acceptsInput("a key")) return false;
  if (repeatCount > 0) return true;
  // Kept by platform code, not engine code: Enter and numpad Enter are both Return, yet each
  // release is matched with its own press.
  keysDown_.insert(platformKey);
  SceneManager::instance().handleKey(key, true);
  return true;
}

bool EngineSurface::keyUp(int platformKey) {
  const KeyCode key = keyCodeForAndroidKey(platformKey);
  if (key == KeyCode::None || !acceptsInput("a key")) return false;
  // A release whose press the game never heard (before the launch, before a pause) would
  // act on a key the player pressed elsewhere.
  if (keysDown_.erase(platformKey) > 0) SceneManager::instance().handleKey(key, false);
  return true;
}

bool EngineSurface::takesKey(int platformKey) {
  return keyCodeForAndroidKey(platformKey) != KeyCode::None;
}

void EngineSurface::pause() {
  if (!launched_ || paused_ || !isOnGameThread("a pause")) return;
  paused_ = true;
  // The scenes hear of the cancelled touches before the application is told that it enters the
  // background.
  cancelTouches();
  keysDown_.clear();
  if (Application* application = Application::instance())
    application->applicationDidEnterBackground();
}

void EngineSurface::resume() {
  if (!launched_ || !paused_ || !isOnGameThread("a resume")) return;
  paused_ = false;
  // The time spent in the background is not game time.
  lastFrameTime_ = -1;
  if (Application* application = Application::instance())
    application->applicationWillEnterForeground();
}

}  // namespace engine
