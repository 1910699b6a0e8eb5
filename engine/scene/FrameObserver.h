#pragma once

namespace engine {

class Scene;

// Told by the scene manager where each frame's work begins and ends and when a scene is
// handed over, so that a profiler can time frames without the loop knowing of it. Calls come
// on the game-loop thread and must be cheap.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;

  virtual void frameBegan() = 0;
  // After the updates and any scene change, before the tree is drawn.
  virtual void drawBegan() = 0;
  // After drawing and the end-of-frame release of objects.
  virtual void frameEnded() = 0;
  // The scene given to run (never the fade that brings it in), inside or between frames.
  virtual void sceneHandedOver(Scene* scene) = 0;
};

}  // namespace engine
