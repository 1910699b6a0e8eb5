#pragma once

namespace engine {
class Node;
}  // namespace engine

// The black band above the design area: when a banner squeezes a scene, it covers what
// would show between the scene's top edge and the banner. Nothing refers to it afterwards.
class TopMask {
 public:
  static constexpr int kZ = 20;

  static void addTo(engine::Node* layer);
};
