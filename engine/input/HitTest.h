#pragma once

#include "engine/base/Vec2.h"

namespace engine {

class Node;

// Touch targets: whether a node can be hit at all, and whether a point lands on it.
// Visible itself and through every ancestor; an invisible parent hides its whole subtree.
bool isVisibleInTree(const Node& node);
// The point (world space, design points) lies on the node's content rectangle, edges included.
bool containsWorldPoint(const Node& node, Vec2 worldPoint);

}  // namespace engine
