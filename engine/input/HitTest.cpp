#include "engine/input/HitTest.h"

#include "engine/scene/Node.h"

namespace engine {

bool isVisibleInTree(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool containsWorldPoint(const Node& node, Vec2 worldPoint) {
  // Tested in the node's own space, so a rotated or scaled node is hit exactly where it is drawn.
  const Size size = node.contentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

}  // namespace engine
