#pragma once

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {

// The stepped clock with a node in a running scene, so its actions step from frame 1.
class ActionTestFixture : public EngineFixture {
 protected:
  Node* addNode() {
    Node* node = Node::create();
    runScene()->addChild(node);
    return node;
  }
};

}  // namespace engine
