/*
 * Loads the input as a scene file, adds the resulting node to the stepped scene and steps 45
 * frames, with the file's timeline running from frame 0 if it has one. The loader's cache is
 * purged first because every input uses the same file name. Scene, sprite frames and textures are
 * cleared even when no node was made.
 */
#include <cstddef>
#include <cstdint>

#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/Scene.h"
#include "fuzz/InputFile.h"
#include "fuzz/SteppedScene.h"

namespace {
constexpr int kFrames = 45;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::steppedScene();
  const std::string file = fuzz::writeInputFile("scene.csb", data, size);
  engine::SceneFileLoader::purgeCache();
  if (engine::Node* node = engine::SceneFileLoader::createNode(file)) {
    scene->addChild(node);
    if (engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file)) {
      node->runAction(timeline);
      timeline->gotoFrameAndPlay(0, true);
    }
    fuzz::stepFrames(kFrames);
  }
  fuzz::clearSteppedScene();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::TextureCache::instance().removeAllTextures();
  return 0;
}
