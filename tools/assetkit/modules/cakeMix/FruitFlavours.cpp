#include <string>
#include <utility>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cakeMix/Fruits.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// 120 x 110: the three flavours together, the orange behind, the strawberry in front.
void fruitTrio(cairo_t* cr, double line) {
  paint::softShadow(cr, 60, 100, 50, 6);
  cakeMix::orange(cr, 38, 50, 64, line);
  for (auto [x, y] : {std::pair{88.0, 62.0}, {104.0, 76.0}, {84.0, 82.0}})
    cakeMix::blueberry(cr, x, y, 26, line * 0.8);
  cakeMix::strawberry(cr, 62, 70, 56, line);
}

// 110 x 110 each: the fruit of one pass, as it is carried to the bowl.
void heldStrawberry(cairo_t* cr, double line) {
  cakeMix::strawberry(cr, 55, 52, 90, line);
}
void heldOrange(cairo_t* cr, double line) {
  cakeMix::orange(cr, 55, 58, 92, line);
}
void heldBlueberries(cairo_t* cr, double line) {
  shape::smoothClosed(cr, {{52, 10}, {78, 4}, {92, 18}, {70, 26}});
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.7});
  for (auto [x, y] : {std::pair{36.0, 44.0},
                      {70.0, 42.0},
                      {22.0, 74.0},
                      {54.0, 72.0},
                      {86.0, 72.0},
                      {40.0, 98.0},
                      {72.0, 98.0}})
    cakeMix::blueberry(cr, x, y, 34, line);
}

void writeFruitFlavours(AssetOutput& output) {
  // Dropped onto the plank under the slot at (570, 570).
  output.writePng("scenes/cakeMix/buttons/3.png", kitchen::slotPicture(120, 110, fruitTrio, 0, 12));
  const kitchen::Drawing passes[] = {heldStrawberry, heldOrange, heldBlueberries};
  for (int pass = 1; pass <= 3; ++pass)
    output.writePng("scenes/cakeMix/fruit/" + std::to_string(pass) + ".png",
                    kitchen::picture(110, 120, passes[pass - 1]));
}

const ModuleRegistration kRegistration("cakeMix-fruit", writeFruitFlavours);
}  // namespace
