/*
 * Turns a class name into a new scene by a linear search through one constant table of names and
 * factory functions. Creating by name uses the same lookup as a plain find, and the list of names
 * is read from that table too, so a scene entered there becomes known to all three. The name of
 * the first scene is fixed separately and does not depend on the table's order.
 */
#include "app/SceneRegistry.h"

#include <string>

#include "engine/base/Log.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/GamePlaySceneShop.h"
#include "scenes/GamePlaySceneSnapShot.h"
#include "scenes/MainMenu.h"
#include "scenes/Policy.h"
#include "scenes/Splash.h"
#include "steps/GamePlaySceneBake.h"
#include "steps/GamePlaySceneBananaPineApple.h"
#include "steps/GamePlaySceneCakeDeco.h"
#include "steps/GamePlaySceneCakeMix.h"
#include "steps/GamePlaySceneClean.h"
#include "steps/GamePlaySceneEat.h"
#include "steps/GamePlaySceneMixing.h"
#include "steps/GamePlayScenePacking.h"
#include "steps/GamePlaySceneRoomDeco.h"
#include "steps/GamePlaySceneStrawberry.h"

namespace {

// Owns nothing: className only views the class's constant, which must live as long as the table.
struct Entry {
  std::string_view className;
  SceneRegistry::Factory factory;
};

// A scene class needs a kClassName and a static createScene that fits Factory; one without them
// stops the build instead of failing at run time.
template <class SceneClass>
constexpr Entry entry() {
  return {SceneClass::kClassName, &SceneClass::createScene};
}

// The one list of the game's scenes, written out rather than self-registered so that the
// static linker keeps every scene.
constexpr Entry kScenes[] = {
    entry<Policy>(),
    entry<Splash>(),
    entry<MainMenu>(),
    entry<GamePlaySceneShop>(),
    entry<GamePlaySceneSelection>(),
    entry<GamePlaySceneClean>(),
    entry<GamePlaySceneCakeMix>(),
    entry<GamePlaySceneMixing>(),
    entry<GamePlaySceneBake>(),
    entry<GamePlaySceneStrawberry>(),
    entry<GamePlaySceneCakeDeco>(),
    entry<GamePlaySceneBananaPineApple>(),
    entry<GamePlayScenePacking>(),
    entry<GamePlaySceneRoomDeco>(),
    entry<GamePlaySceneEat>(),
    entry<GamePlaySceneSnapShot>(),
};

}  // namespace

// The whole name must match, capitals included; an unknown name gives null, which the caller has
// to check before calling it.
SceneRegistry::Factory SceneRegistry::find(std::string_view className) {
  for (const Entry& entry : kScenes) {
    if (entry.className == className) return entry.factory;
  }
  return nullptr;
}

engine::Scene* SceneRegistry::createScene(std::string_view className) {
  Factory factory = find(className);
  if (!factory) {
    // A string_view need not end in a null character, which %s relies on, so the name is copied
    // first.
    const std::string name(className);
    engine::logMessage(engine::LogPriority::Error, "scenes", "no scene named %s", name.c_str());
    return nullptr;
  }
  return factory();
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> all;
  for (const Entry& entry : kScenes) all.emplace_back(entry.className);
  return all;
}

const char* SceneRegistry::firstScene() {
  return Policy::kClassName;
}
