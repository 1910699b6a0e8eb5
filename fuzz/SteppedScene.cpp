/*
 * Keeps one scene running on a view without a renderer and moves it in fixed steps of 1/30 second.
 * First use sets the view, design size and interval before running the scene, then steps one frame
 * before runningScene is read.
 */
#include "fuzz/SteppedScene.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

namespace fuzz {

namespace {
constexpr double kFrame = 1.0 / 30.0;
}  // namespace

engine::Scene* steppedScene() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  if (!manager.runningScene()) {
    manager.setView(engine::View::createWithoutRenderer("fuzz", {640, 960}));
    manager.setDesignResolution({640, 960});
    manager.setFrameInterval(kFrame);
    manager.runWithScene(engine::Scene::create());
    manager.stepFrame(kFrame);
  }
  return manager.runningScene();
}

void stepFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine::SceneManager::instance().stepFrame(kFrame);
}

// The pool is drained last, after the frame that follows the removal, so that it also covers what
// that frame autoreleased.
void clearSteppedScene() {
  steppedScene()->removeAllChildren();
  stepFrames(1);
  engine::AutoreleasePool::instance().drain();
}

}  // namespace fuzz
