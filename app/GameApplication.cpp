/*
 * Brings the game up on launch in a fixed order: a view, then frame rate and design resolution,
 * then the asset search paths, then the first scene. Launch gives up with false when no view can
 * be had or no scene can be made. The setters only store values that are read during launch, so
 * they have to be called before it. Going to the background and coming back merely stop and
 * restart the frame loop.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "app/SceneRegistry.h"
#include "common/DesignSpace.h"
#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

GameApplication* GameApplication::instance() {
  // Null also when the existing application is of another class, not only when there is none.
  return dynamic_cast<GameApplication*>(engine::Application::instance());
}

void GameApplication::setViewOptions(engine::Size framePixels, bool headless) {
  framePixels_ = framePixels;
  headless_ = headless;
}

void GameApplication::initGLContextAttributes() {
  engine::GLContextAttributes attributes;
  attributes.redBits = 8;
  attributes.greenBits = 8;
  attributes.blueBits = 8;
  attributes.alphaBits = 8;
  attributes.depthBits = 24;
  attributes.stencilBits = 8;
  setGLContextAttributes(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
  // Has to come first: the manager's view is dereferenced a few lines below.
  if (!ensureView()) return false;
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.setFrameInterval(kFrameInterval);
  manager.view()->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ExactFit);
  addSearchPaths();
  return runFirstScene();
}

void GameApplication::applicationDidEnterBackground() {
  engine::SceneManager::instance().stopLoop();
}

void GameApplication::applicationWillEnterForeground() {
  engine::SceneManager::instance().startLoop();
}

bool GameApplication::ensureView() {
  // A platform that made its view already (or recreated its surface) keeps it.
  if (engine::platformView(kViewName, framePixels_, headless_)) return true;
  engine::logMessage(engine::LogPriority::Error, "app", "no view to draw in; not launching");
  return false;
}

void GameApplication::addSearchPaths() {
  engine::FileSystem& files = engine::FileSystem::instance();
  // The root is set before the loop because each full path below is built from it.
  if (!defaultRoot_.empty()) files.setDefaultRoot(defaultRoot_);
  for (const char* folder : kSearchPaths) {
    // A second launch in the same process finds them there already.
    const std::string full = files.defaultRoot() + folder + "/";
    const auto& paths = files.searchPaths();
    // The list is compared in full form but the bare folder is added: with the root "res/", "misc"
    // is looked for as "res/misc/".
    if (std::find(paths.begin(), paths.end(), full) == paths.end()) files.addSearchPath(folder);
  }
}

bool GameApplication::runFirstScene() {
  const std::string first = firstScene_.empty() ? SceneRegistry::firstScene() : firstScene_;
  engine::Scene* scene = SceneRegistry::createScene(first);
  // The usual scene is tried only if another was asked for; repeating the same name would just
  // fail again.
  if (!scene && first != SceneRegistry::firstScene()) {
    engine::logMessage(engine::LogPriority::Error, "app", "starting with %s instead of %s",
                       SceneRegistry::firstScene(), first.c_str());
    scene = SceneRegistry::createScene(SceneRegistry::firstScene());
  }
  if (!scene) return false;
  engine::SceneManager& manager = engine::SceneManager::instance();
  // On a relaunch in the same process a scene is still running, and it has to be replaced rather
  // than started beside.
  if (manager.runningScene()) {
    manager.replaceScene(scene);
  } else {
    manager.runWithScene(scene);
  }
  return true;
}
