#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree that the scene manager runs; it covers the whole design space.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
