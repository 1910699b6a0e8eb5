#pragma once

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "support/QueuedAnswers.h"

namespace engine {

// A clean scene manager on the stepped clock (exactly 1/30 s a frame), logic only. Each frame
// is stepped once the answers of the requests under way are queued for it.
class EngineFixture : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

 protected:
  void SetUp() override {
    SceneManager& manager = SceneManager::instance();
    manager.reset();
    manager.setView(View::createWithoutRenderer("test", {640, 960}));
    manager.setDesignResolution({640, 960});
    manager.setFrameInterval(kFrame);
  }
  void TearDown() override {
    SceneManager::instance().reset();
    TextureCache::instance().removeAllTextures();
    SpriteFrameCache::instance().removeSpriteFrames();
    AutoreleasePool::instance().drain();
  }

  // Runs a fresh scene if none is running and returns the running scene.
  Scene* runScene() {
    SceneManager& manager = SceneManager::instance();
    if (!manager.runningScene()) manager.runWithScene(Scene::create());
    return manager.runningScene();
  }
  void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      waitUntilAnswersQueued();
      SceneManager::instance().stepFrame(kFrame);
    }
  }
};

}  // namespace engine
