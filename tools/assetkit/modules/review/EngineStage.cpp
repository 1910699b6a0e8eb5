/*
 * Runs the engine's shared singletons on an offscreen view and advances them by hand, so that
 * review code can read frames back as pictures. The constructor sets up files, then the view, then
 * the scene manager, and marks the stage ready last; callers must check that before showing a
 * scene. Showing, stepping and capturing then drive that same manager, which the destructor
 * resets.
 */
#include "modules/review/EngineStage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/DesktopView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/AssetOutput.h"

EngineStage::EngineStage(AssetOutput& output, int width, int height) : output_(output) {
  // The final 0 leaves a driver already set in the environment in place.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::FileSystem& files = engine::FileSystem::instance();
  files.setDefaultRoot(std::filesystem::absolute(output.dataDir()).string());
  files.setSearchPaths({"Armatures", "misc", "scenes", "sounds"});
  files.purgeCache();
  engine::SceneFileLoader::purgeCache();
  const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
  engine::View* view = engine::DesktopView::create("assetkit-review", size, true);
  if (!view) {
    output.reportError("review: no offscreen view (SDL with GL is needed)");
    return;
  }
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.setView(view);
  manager.setDesignResolution(size);
  manager.setFrameInterval(kFrame);
  manager.runWithScene(engine::Scene::create());
  ready_ = true;
}

EngineStage::~EngineStage() {
  engine::SceneManager::instance().reset();
  engine::TextureCache::instance().removeAllTextures();
  engine::AutoreleasePool::instance().drain();
}

void EngineStage::show(engine::Scene* scene) {
  engine::SceneManager::instance().replaceScene(scene);
  step(1);
}

void EngineStage::step(int frames) {
  for (int i = 0; i < frames; ++i) engine::SceneManager::instance().stepFrame(kFrame);
}

Canvas EngineStage::capture(const std::string& name) {
  const std::string path = output_.scratchFile(name + ".png").string();
  // The capture is requested before the step, and the file is read after it, once that frame has
  // been drawn.
  engine::SceneManager::instance().captureScreen(nullptr, path);
  step(1);
  return Canvas::fromPngFile(path);
}
