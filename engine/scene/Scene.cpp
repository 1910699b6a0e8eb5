/*
 * Creates autoreleased scenes and, in init, gives each the design size current at that moment; it
 * does not track later changes.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Initialized.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Scene* Scene::create() {
  return autoreleasedIfInitialized(new Scene());
}

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(SceneManager::instance().designSize());
  return true;
}

}  // namespace engine
