#pragma once

#include <new>

#include "engine/base/Initialized.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

// The one way every scene, panel and the coin layer is made. create() runs the creation
// callback (init) and hands back null when it fails, otherwise an object under deferred
// release. createScene() wraps one such layer in an engine scene named after the class (its
// kClassName, the one place the name is written), the name the scene manager traces. A class
// befriends its LayerFactory to keep its constructor private.
template <class LayerClass>
class LayerFactory {
 public:
  // Arguments go to the creation callback (the panels take their host's menu and layer).
  template <class... Arguments>
  static LayerClass* create(Arguments... arguments) {
    return engine::autoreleasedIfInitialized(new (std::nothrow) LayerClass(), arguments...);
  }

  static engine::Scene* createScene(const char* className = LayerClass::kClassName) {
    LayerClass* layer = create();
    if (!layer) {
      engine::logMessage(engine::LogPriority::Error, "scenes", "cannot create %s", className);
      return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->setName(className);
    scene->addChild(layer);
    return scene;
  }
};
