#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/CakeRooms.h"
#include "modules/review/EngineStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using preview::place;
using preview::sprite;
using namespace cakeRooms;

void board(engine::Scene* scene, const std::string& pattern) {
  Node* itemBoard = sprite(scene, "cleaning/item-grid.png", 580, 480, 1, 10);
  if (!itemBoard) return;
  const engine::Size size = itemBoard->contentSize();
  for (int i = 0; i < 6; ++i)
    sprite(itemBoard, png(pattern, i + 1), size.width / 2, size.height - 110 * (i + 1), 1, 2);
}

engine::Scene* decoration(const Dressing& dressing, const std::string& openList = {}) {
  engine::Scene* scene = decorationRoom(dressing);
  if (!openList.empty()) board(scene, openList);
  return scene;
}

engine::Scene* decorationStart() {
  Dressing dressing;
  dressing.stand = "cakeDeco/cake-stand.png";
  return decoration(dressing);
}

// Every list chosen once, the parts at the z the choices put them.
const Dressing kDressed{"cakeDeco/stand/3.png", 4, 2, 5, 0, 7, 8};

engine::Scene* decorationDressed() {
  return decoration(kDressed);
}

engine::Scene* decorationBoard() {
  return decoration(kDressed, "cakeDeco/cream cover cake ani 1/griditems/");
}

// As packing stacks it (candle at z 9), the cake the decoration dressed.
Dressing packed() {
  Dressing dressing = kDressed;
  dressing.lowerZ = 1;
  dressing.upperZ = 2;
  dressing.candleZ = 9;
  return dressing;
}

engine::Scene* packingStart() {
  return packingRoom(false);
}

// The box on the table and the cake dropped in, before the flaps close: the cake of a player
// who never dressed it, with the plain candle.
engine::Scene* packingCakeIn() {
  engine::Scene* scene = packingRoom(false);
  sprite(scene, "packing/box parts/box-back-part.png", 324, 278);
  Dressing undressed;
  undressed.candle = 0;
  undressed.candleZ = 9;
  cake(scene, 343.5f, 286.5f, 0.5f, undressed);
  sprite(scene, "packing/box parts/Anim/0.png", 324, 278, 1, 9);
  return scene;
}

engine::Scene* packingClosed() {
  engine::Scene* scene = packingRoom(true);
  sprite(scene, "packing/box parts/box-back-part.png", 324, 278);
  cake(scene, 343.5f, 286.5f, 0.5f, packed());
  sprite(scene, "packing/box parts/Anim/4.png", 324, 278, 1, 9);
  sprite(scene, "packing/colour box/3.png", 340.5f, 247.5f, 1, 9);
  sprite(scene, "packing/card/4.png", 418.5f, 226.5f, 1, 9);
  sprite(scene, "packing/ribon/5.png", 331.5f, 295.5f, 1, 9);
  return scene;
}

void writeCakePreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-cake-deco-start", decorationStart},
      {"preview-cake-deco-dressed", decorationDressed},
      {"preview-cake-deco-board", decorationBoard},
      {"preview-packing-start", packingStart},
      {"preview-packing-cake-in-box", packingCakeIn},
      {"preview-packing-closed", packingClosed}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    stage.step(45);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

const ModuleRegistration kRegistration("cake-previews", writeCakePreviews,
                                       AssetModule::Stage::review);
}  // namespace
