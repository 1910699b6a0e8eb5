#pragma once

#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

// The engine as a platform's drawing surface drives it (Android's GL view, or a JVM test):
// the first surface launches the registered application, then one frame per call, touches in
// surface pixels (origin top left), the platform's key codes, pause and resume. Every call
// comes on the thread that runs the game loop: the one that last called init; calls from any
// other thread are logged and ignored.
class EngineSurface {
 public:
  static constexpr const char* kViewName = "surface";
  // A frame of the wall clock never advances the game by more than this.
  static constexpr double kMaxFrameSeconds = 0.1;

  struct TouchPoint {
    int id;
    Vec2 pixel;
  };

  // The surface exists or has a new size: the view takes it. The first call launches the
  // application, in the view the platform made or, when it made none, one of this size: over
  // the GL ES context current on this thread (a phone's), else offscreen. Later calls (a
  // recreated surface) resize, and take up a new context. False when nothing could be
  // launched (logged).
  bool init(Size surfacePixels);
  bool isLaunched() const { return launched_; }

  // Runs one frame. False before a launch and once the game has ended its main loop.
  bool frame();
  // Stepped: each frame advances exactly the frame interval (tests, replays); otherwise
  // frames advance the wall-clock time since the last one.
  void setSteppedClock(bool stepped) { stepped_ = stepped; }
  bool isSteppedClock() const { return stepped_; }

  void touchBegan(int id, Vec2 pixel);
  void touchesMoved(const std::vector<TouchPoint>& touches);
  void touchEnded(int id, Vec2 pixel);
  void touchesCancelled(const std::vector<TouchPoint>& touches);

  // True when the engine takes the key, so the platform must not act on it as well. Held
  // keys repeat; only the first press reaches the game, and a release only after its press.
  bool keyDown(int platformKey, int repeatCount);
  bool keyUp(int platformKey);
  // Whether the engine has a use for the key (keyDown and keyUp take it once launched), on
  // any thread: the platform's key handlers answer at once while the key waits for the game
  // loop's thread.
  static bool takesKey(int platformKey);

  // The game leaves the screen: touches still down are cancelled, held keys are forgotten
  // (their releases do not reach the game), the application hears of it and stops its frame
  // loop. Repeated calls are one.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

 private:
  bool isOnGameThread(const char* what) const;
  bool acceptsInput(const char* what) const;
  double nextFrameSeconds();
  void cancelTouches();

  bool launched_ = false;
  bool paused_ = false;
  bool stepped_ = false;
  // Negative until the first frame after a launch or a resume.
  double lastFrameTime_ = -1;
  std::map<int, Vec2> touchesDown_;
  std::set<int> keysDown_;
  // Atomic, so that the check itself is sound on a stray thread.
  std::atomic<std::thread::id> gameThread_;
};

}  // namespace engine
