#pragma once

#include <functional>

#include "engine/base/Vec2.h"

class ToolSlot;

namespace engine {
class Node;
}  // namespace engine

// A tool that pours over the table: half a second after the drop its working picture
// stands over the target with its sound and spray, what it pours grows in the target, and
// half a second after the pouring stops the step goes on. The flour, sugar and water of the
// batter and the water of the chocolate pan pour this way.
struct ToolPour {
  static constexpr double kSettle = 0.5;

  const char* image;
  engine::Vec2 position;
  const char* sound;
  const char* spray;
  // Where the spray leaves the working picture of that size.
  engine::Vec2 (*sprayAt)(engine::Size);
  // Null where nothing grows.
  engine::Node* fills;
  float fillScale;
  double fillSeconds;
  double pourSeconds;

  // The water jug, poured from its spout into what fills, for four seconds.
  static ToolPour jug(engine::Vec2 position, const char* sound, engine::Node* fills,
                      float fillScale);

  // On the layer, which runs the script; then() comes with the working picture still out.
  void run(engine::Node* layer, ToolSlot& tool, std::function<void()> then) const;
};
