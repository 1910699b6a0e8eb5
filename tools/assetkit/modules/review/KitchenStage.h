#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The frame of the three kitchen steps as their scenes lay it out, for the review shots:
// the window with snow, the kitchen's back, the cook, the table in front of him, the tool
// shelves with the step's tools, the toolbar and the coin basket.
namespace kitchenStage {

struct Layout {
  std::string slotFolder;  // "cakeMix/buttons/"
  std::vector<std::vector<float>> slots;
  // Which slots still show (a tool in use is in the hand or at work).
  std::vector<bool> shown;
  std::string stand;  // the shelves' picture and place
  float standX = 320, standY = 496;
  float soundX = 76, soundY = 140;
  // The cap and apron chosen in the getting-ready step, 0 for none.
  int cap = 0, apron = 0;
};

// Returns the cook figure.
engine::Node* build(engine::Scene* scene, const Layout& layout);
// A particle file played inside the node at the point given in the node's own space.
void emit(engine::Node* node, const std::string& plist, float x, float y, int z = -1);

}  // namespace kitchenStage
