#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}  // namespace engine

// A character's pupils (the lens node of its rig): found once by their bone path, they lean
// toward a finger and come back to where they were found.
class EyeLens {
 public:
  // The cook "Skeleton1.csb" and the child "Skeleton.csb" keep their lenses on other bones.
  enum class Rig { Cook, Child };

  // Takes the lens under the rig (null: no eyes) and its position now as the rest.
  void find(engine::Node* rig, Rig kind);
  // The point is in world space.
  void lookAt(engine::Vec2 point);
  void lookAhead();

  engine::Node* lens() const { return lens_.get(); }
  engine::Vec2 rest() const { return rest_; }

 private:
  // Weak: a rig's bones may be rebuilt or dropped under the scene's feet.
  engine::WeakHandle<engine::Node> lens_;
  engine::Vec2 rest_;
};
