#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class FrameObserver;
class Node;
class Scene;
class View;

// The frame loop: runs the scene, steps actions and callbacks, changes scenes, draws the
// tree and, at the start of each frame, runs the work other threads left in the
// GameThreadQueue. One per process. Each scene that
// becomes the running one is traced as "scene" with its node name.
class SceneManager {
 public:
  using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

  static SceneManager& instance();

  // View.
  View* view() const { return view_.get(); }
  void setView(View* view);
  void setDesignResolution(Size design);
  Size designSize() const;
  Size visibleSize() const;
  Vec2 visibleOrigin() const;
  Size windowSizeInPixels() const;

  // Loop.
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }
  // Background: no frames, actions or callbacks run until the loop is started again. What
  // waits for the end of the frame runs now, as no frame may follow.
  void stopLoop();
  void startLoop();
  bool isLoopStopped() const { return loopStopped_; }
  void endMainLoop() { mainLoopEnded_ = true; }
  bool isMainLoopEnded() const { return mainLoopEnded_; }
  // One frame advanced by dt seconds: the game-thread queue, actions, callbacks, scene change,
  // drawing, then the work asked for at its end. Does nothing while the loop is stopped.
  void stepFrame(double dt);
  uint64_t frameCount() const { return frameCount_; }
  // Seconds of game time run so far.
  double time() const { return time_; }

  // Scenes.
  void runWithScene(Scene* scene);
  // Takes effect within the current frame, after the updates, before drawing.
  void replaceScene(Scene* scene);
  // A fade through the colour lasting the given time; input is off until it ends.
  void replaceSceneWithFade(Scene* scene, float duration, Color3B color = Color3B::black());
  Scene* runningScene() const { return runningScene_.get(); }
  // Called by the transition when it ends.
  void finishTransition(Scene* incoming);

  // Services of the frame loop.
  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actionManager_; }
  EventDispatcher& eventDispatcher() { return eventDispatcher_; }
  Renderer& renderer() { return renderer_; }

  // Input from the platform: window pixels, origin at the top left.
  void handleTouchInWindow(TouchPhase phase, int id, Vec2 windowPixel);
  void handleTouch(TouchPhase phase, int id, Vec2 designPoint);
  void handleKey(KeyCode key, bool pressed);

  // Captures the next drawn frame into a PNG (a bare name goes to the writable folder).
  void captureScreen(CaptureCallback callback, const std::string& fileName);

  // Drawn over every scene after any capture is taken: what the platform puts on top of the
  // game (a desktop stand-in for its ads), never part of the game's own screenshots. Null
  // draws nothing.
  void setOverlay(Node* overlay);

  // Not owned; null for none. Stays across reset.
  void setFrameObserver(FrameObserver* observer) { frameObserver_ = observer; }

  // Drops the scene, every action, callback, listener and the game-thread queue's work
  // (tests, shutdown).
  void reset();

 private:
  SceneManager() = default;
  void setNextScene();
  void drawFrame();

  RefPtr<View> view_;
  double frameInterval_ = 1.0 / 60.0;
  bool loopStopped_ = false;
  bool mainLoopEnded_ = false;
  uint64_t frameCount_ = 0;
  double time_ = 0;

  RefPtr<Scene> runningScene_;
  RefPtr<Scene> nextScene_;
  RefPtr<Node> overlay_;
  FrameObserver* frameObserver_ = nullptr;

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  Renderer renderer_;

  struct ActiveTouch {
    int id;
    Touch touch;
  };
  std::vector<ActiveTouch> touches_;
  struct PendingCapture {
    CaptureCallback callback;
    std::string path;
  };
  std::vector<PendingCapture> captures_;
};

}  // namespace engine
