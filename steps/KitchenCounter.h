#pragma once

namespace engine {
class Node;
}  // namespace engine

// The kitchen of the batter, chocolate and baking steps: the wall behind the cook and the
// counter in front of the cook's lower part, so the cook stands behind the worktop.
namespace KitchenCounter {
// Before the cook.
void addWall(engine::Node* layer);
// After the cook.
void addCounter(engine::Node* layer);
}  // namespace KitchenCounter
