#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The kitchen of the two fruit steps as their scenes lay it out, for the review shots: the
// window with snow, the kitchen's back wall, the cook in a chosen cap and apron, the table
// front, the step's tool stand, its tool slots, the toolbar and the coin basket.
namespace fruitKitchen {

struct Slot {
  std::string image;
  float x = 0, y = 0;
};

struct Layout {
  std::string stand;
  float standY = 480;
  std::vector<Slot> slots;
  float soundX = 160;
};

void build(engine::Scene* scene, const Layout& layout);
// A sprite of the scene's art at its design place, faded in to the opacity given.
engine::Node* prop(engine::Node* parent, const std::string& image, float x, float y, int z = 0,
                   int opacity = 255);

}  // namespace fruitKitchen
