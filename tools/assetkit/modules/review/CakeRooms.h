#pragma once

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The cake steps as their scenes lay them out, for the review shots: the kitchen they share,
// the cake stacked from its parts as every later scene stacks it, the packing room.
namespace cakeRooms {

std::string png(const std::string& stem, int n);

// The stored choices and the z at which the scene stacks the chosen parts in the cake.
struct Dressing {
  std::string stand = "cakeDeco/stand/1.png";
  int lower = 1, upper = 1, candle = 1;
  int lowerZ = 1, upperZ = 2, candleZ = 8;
};

// The cake body with its parts as children, in the scenes' order, named "cake",
// its candle named "candle".
engine::Node* cake(engine::Node* parent, float x, float y, float scale, const Dressing& dressing);
// The window with its snow, the wall, the cook, the table, the home, next and sound buttons.
void kitchen(engine::Scene* scene);
// The decoration step with its racks, list buttons and the cake dressed so.
engine::Scene* decorationRoom(const Dressing& dressing);
// The packing step's kitchen with its rack and coin basket, and either the two tools or, once
// the box is closed, the second rack and the three list buttons.
engine::Scene* packingRoom(bool listsShown);

}  // namespace cakeRooms
