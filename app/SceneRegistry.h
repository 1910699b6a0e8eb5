#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

// The game's scenes by class name, for the first scene of a QA run and for hand-overs to a
// scene that is looked up rather than named in code.
class SceneRegistry {
 public:
  using Factory = engine::Scene* (*)();

  // Null when no scene has the name.
  static Factory find(std::string_view className);
  // The scene made by the factory of that name; null, with a log line, when none has it.
  static engine::Scene* createScene(std::string_view className);
  static std::vector<std::string> names();
};
