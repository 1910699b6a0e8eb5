#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/PartyRoom.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using preview::sprite;

// The party room's frame: its list panel and buttons, the toolbar and the coin basket, which
// the coin layer scales by 0.85 about the screen's centre.
void roomFrame(engine::Scene* scene) {
  sprite(scene, "roomDeco/grid.png", 74, 584);
  const float buttons[][2] = {{66, 742}, {64, 630}, {68, 512}, {64, 406}};
  for (int i = 0; i < 4; ++i)
    sprite(scene, "roomDeco/buttons/" + std::to_string(i) + ".png", buttons[i][0], buttons[i][1], 1,
           12);
  sprite(scene, "home.png", 80, 60, 1, 12);
  sprite(scene, "next.png", 560, 60, 1, 12);
  sprite(scene, "soundOff.png", 76, 140, 1, 12);
  sprite(scene, "coins/basket/basket.png", 320 + (552 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 13);
}

engine::Scene* roomAtStart() {
  engine::Scene* scene = engine::Scene::create();
  party::buildRoom(scene, {});
  party::cake(scene);
  roomFrame(scene);
  return scene;
}

// Wall 3, table cover 5, balloons 2 and flags 4 applied, the board of flags still open.
engine::Scene* roomDecorated() {
  engine::Scene* scene = engine::Scene::create();
  party::buildRoom(scene, {.wall = 3, .table = 5, .balloons = 2, .flag = 4});
  party::cake(scene);
  roomFrame(scene);
  if (Node* board = sprite(scene, "cleaning/item-grid.png", 580, 480, 1, 10)) {
    const engine::Size size = board->contentSize();
    for (int i = 0; i < 6; ++i)
      sprite(board, "roomDeco/flag/grid flag/" + std::to_string(i + 1) + ".png", size.width / 2,
             size.height - 110 * (i + 1), 1, 2);
  }
  return scene;
}

// The table laid: all six dishes and the cake out of its box.
void tableLaid(engine::Scene* scene) {
  party::buildRoom(scene, {.wall = 2, .table = 1, .balloons = 6, .flag = 3});
  party::cake(scene);
  const float dishes[][2] = {{82, 186}, {216, 198}, {568, 272}, {530, 256}, {420, 188}, {318, 178}};
  for (int k = 0; k < 6; ++k)
    sprite(scene, "eat/side oder/" + std::to_string(k) + ".png", dishes[k][0], dishes[k][1], 1, 11);
}

// The eating scene's frame: the side-order panel with two slots, and the toolbar.
void eatingFrame(engine::Scene* scene, int firstSlot) {
  sprite(scene, "eat/grid.png", 72, 712);
  sprite(scene, "eat/side oder/grid/" + std::to_string(firstSlot) + ".png", 58, 766, 1, 2);
  sprite(scene, "eat/side oder/grid/" + std::to_string(firstSlot + 1) + ".png", 64, 638, 1, 2);
  sprite(scene, "home.png", 80, 60, 1, 12);
  sprite(scene, "next.png", 560, 60, 1, 12);
  sprite(scene, "soundOn.png", 176, 60, 1, 12);
}

// The box brought in and opening, halfway through its frames, before the cake shows.
engine::Scene* boxOpening() {
  engine::Scene* scene = engine::Scene::create();
  party::buildRoom(scene, {.wall = 4, .table = 2, .balloons = 3, .flag = 5});
  // The scene puts the inside at z 0, under the table.
  sprite(scene, "packing/box parts/box-back-part.png", 324, 271.5f);
  sprite(scene, "eat/box parts/anim/2.png", 324, 271.5f, 1, 11);
  eatingFrame(scene, 0);
  return scene;
}

// The last side orders in their slots and the tap-to-eat button in; the guest has a cupcake
// at his mouth (the spoon, aimed at his mouth as well, comes later on its own).
engine::Scene* eating() {
  engine::Scene* scene = engine::Scene::create();
  tableLaid(scene);
  sprite(scene, "eat/eatingItems/0.png", 444, 568, 1, 11);
  eatingFrame(scene, 5);
  sprite(scene, "eat/tap--to-eat-btn.png", 556, 854, 1, 11);
  return scene;
}

// The photo scene: the picture the eating scene takes (its frame on, its buttons hidden),
// with the photo scene's home and save over it.
engine::Scene* photo() {
  engine::Scene* scene = engine::Scene::create();
  tableLaid(scene);
  sprite(scene, "frame.png", 320, 480, 1, 11);
  sprite(scene, "home.png", 84, 220, 1, 15);
  sprite(scene, "save1.png", 84, 80, 1, 15);
  return scene;
}

void writePartyPreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-party-room-start", roomAtStart},
      {"preview-party-room-decorated", roomDecorated},
      {"preview-eating-box-opening", boxOpening},
      {"preview-eating-table-laid", eating},
      {"preview-photo", photo}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    stage.step(45);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

const ModuleRegistration kRegistration("party-previews", writePartyPreviews,
                                       AssetModule::Stage::review);
}  // namespace
