/*
 * Fills a scene with sprites and moves them from a scheduled callback, so that a frame costs what
 * it would in a game. stepFrame runs the scheduler, which calls update, then raises the frame
 * number. Positions come from spriteState, a function of index, frame and design size, so another
 * loop can reproduce them.
 */
#include "EngineSprites.h"

#include "MonotonicClock.h"
#include "SpriteMotion.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

namespace bench {

using engine::SceneManager;

// The texture list must not be empty, as the index is taken modulo its size: with four textures,
// sprite 5 gets texture 1. The scheduled callback keeps a pointer to this object, which must
// therefore live as long as the scene runs.
EngineSprites::EngineSprites(int count, const std::vector<engine::Texture*>& textures) {
  SceneManager& manager = SceneManager::instance();
  engine::Scene* scene = engine::Scene::create();
  for (int i = 0; i < count; ++i) {
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(textures[static_cast<size_t>(i) % textures.size()]);
    sprite->setAnchorPoint({0.5f, 0.5f});
    scene->addChild(sprite);
    sprites_.emplace_back(sprite);
  }
  manager.runWithScene(scene);
  scene->schedule([this](float) { update(); }, 0, "move sprites");
}

void EngineSprites::update() {
  const engine::Size design = SceneManager::instance().designSize();
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteState state = spriteState(static_cast<int>(i), frame_, design);
    engine::Sprite& sprite = *sprites_[i];
    sprite.setPosition(state.position);
    sprite.setRotation(state.rotation);
    sprite.setScale(state.scale);
    sprite.setOpacity(state.alpha);
  }
  // Taken last, so the time covers all sprites.
  updateEnd_ = monotonicSeconds();
}

void EngineSprites::stepFrame() {
  SceneManager& manager = SceneManager::instance();
  manager.stepFrame(manager.frameInterval());
  // Raised after the step, so the first frame is drawn as number 0.
  ++frame_;
}

// Visits the scene without running the scheduler, so the sprites stand where the last stepFrame
// put them.
engine::Image EngineSprites::drawForComparison() {
  SceneManager& manager = SceneManager::instance();
  engine::RenderDevice& device = *manager.view()->renderDevice();
  engine::Renderer& renderer = manager.renderer();
  device.setTarget(0);
  device.clear({0, 0, 0, 255});
  renderer.begin(manager.designSize(), device.outputSize());
  manager.runningScene()->visit(renderer, engine::Mat4::identity(), 255, engine::Color3B::white());
  renderer.flush(device);
  engine::Image image;
  device.readPixels(image);
  return image;
}

}  // namespace bench
