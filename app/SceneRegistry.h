#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

// The game's scenes by class name: for the first scene, for a QA run's chosen one and for
// every hand-over, which names the next scene by its class. Declared here so that the scene
// base can change scenes without knowing them; defined with the one list of scenes, at the
// top of the game (registry/SceneRegistry.cpp).
class SceneRegistry {
 public:
  using Factory = engine::Scene* (*)();

  // Null when no scene has the name.
  static Factory find(std::string_view className);
  // The scene made by the factory of that name; null, with a log line, when none has it.
  static engine::Scene* createScene(std::string_view className);
  static std::vector<std::string> names();
  // The class every launch starts with.
  static const char* firstScene();
};
