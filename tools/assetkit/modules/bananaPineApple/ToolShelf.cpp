#include "draw/Canvas.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The shelves at (320, 480), with a plank under each of the five slots (70, 690),
// (70, 532), (84, 394), (572, 678), (572, 530), at the foot of its picture.
Canvas shelf() {
  return fruit::toolShelves(480, {{70, 664}, {70, 492}, {84, 346}, {572, 630}, {572, 488}});
}

void writeShelf(AssetOutput& output) {
  output.writePng("scenes/bananaPineApple/btn-stand.png", shelf());
}

const ModuleRegistration kRegistration("bananaPineApple-shelf", writeShelf);
}  // namespace
