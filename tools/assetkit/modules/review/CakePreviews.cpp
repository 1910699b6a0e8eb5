/*
 * Builds still scenes of the cake decoration and packing steps and writes one picture of each. The
 * small builders are layered: kitchen() lays the shared room, decoration() and packingRoom() add
 * their furniture, and cake() stacks a cake from a Dressing. writeCakePreviews() walks a table of
 * names and scene functions, showing, stepping and capturing one scene at a time on a single
 * stage.
 */
#include <string>
#include <utility>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using preview::place;
using preview::sprite;

// Numbered pictures differ only in this last part: png("cakeDeco/candle/", 5) gives
// "cakeDeco/candle/5.png".
std::string png(const std::string& stem, int n) {
  return stem + std::to_string(n) + ".png";
}

// The stored choices and the z at which the scene stacks the chosen parts in the cake.
struct Dressing {
  // The stand is a whole path rather than a number because the starting stand lies outside the
  // numbered folder.
  std::string stand = "cakeDeco/stand/1.png";
  int lower = 1, upper = 1, candle = 1;
  int lowerZ = 1, upperZ = 2, candleZ = 8;
};

// The cake as the scenes build it: the body with its parts as children, in their order.
Node* cake(Node* parent, float x, float y, float scale, const Dressing& dressing) {
  // The parts hang on the body and use its coordinates, so the x, y and scale passed in move and
  // size the whole cake. Without the body there is nothing to hang them on, and the caller gets
  // null.
  Node* body = sprite(parent, "bananaPineApple/change 2/cake-look.png", x, y, 1, 0);
  if (!body) return nullptr;
  const std::string lower = "cakeDeco/cream cover cake ani 1/cream colour/";
  const std::string upper = "cakeDeco/cream cover cake ani 2nd flor/cream colour/";
  sprite(body, dressing.stand, 150, 80, 1, 0);
  // Each cream colour is a folder with two pictures, both of which are needed. Lower colour 4
  // loads "cream colour/4/1.png" and "cream colour/4/2.png".
  for (const char* layer : {"/1.png", "/2.png"})
    sprite(body, lower + std::to_string(dressing.lower) + layer, 151, 226, 1, dressing.lowerZ);
  sprite(body, "cakeDeco/crem-tube-2--ring 1.png", 148, 225, 1, 2);
  for (const char* layer : {"/1.png", "/2.png"})
    sprite(body, upper + std::to_string(dressing.upper) + layer, 154, 292, 1, dressing.upperZ);
  sprite(body, "cakeDeco/crem-tube-2--ring-2.png", 150, 293, 1, 8);
  sprite(body, "bananaPineApple/change 2/bananan.png", 146, 228, 1, 8);
  sprite(body, "bananaPineApple/change 2/pineapple.png", 140, 208, 1, 8);
  // One strip picture serves both tiers, the second 75 higher than the first.
  sprite(body, "bananaPineApple/change 2/lower-layer-stb.png", 153, 154, 1, 8);
  sprite(body, "bananaPineApple/change 2/lower-layer-stb.png", 153, 229, 1, 8);
  sprite(body, png("cakeDeco/candle/", dressing.candle), 146, 309, 1, dressing.candleZ);
  sprite(body, "cakeDeco/candle-fire.png", 146, 338, 1, 8);
  sprite(body, "cakeDeco/strawberry-pice-on-top.png", 148, 292, 1, 8);
  // Scaling the body shrinks its parts with it, so the offsets above stay in full-size units even
  // for the half-size cake in the box.
  body->setScale(scale);
  return body;
}

// What the cake steps share: the window with its snow, the wall, the cook, the table, the
// home, next and sound buttons.
void kitchen(engine::Scene* scene) {
  // The snow is a child of the window and is placed from the window's own size: a third of the way
  // across, at its top edge.
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    place(window, engine::ParticleSystem::create("Effects/snow.plist"), size.width / 3, size.height,
          1, 1);
  }
  sprite(scene, "cakeMix/bg-p-1.png", 320, 480);
  // The cook is added after the wall and before the table; keep this order, as it is what puts him
  // between the two.
  preview::rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 0);
  sprite(scene, "cakeMix/bg-p-2.png", 320, 480);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "soundOn.png", 76, 140, 1, 4);
}

void board(engine::Scene* scene, const std::string& pattern) {
  Node* itemBoard = sprite(scene, "cleaning/item-grid.png", 580, 480, 1, 10);
  if (!itemBoard) return;
  const engine::Size size = itemBoard->contentSize();
  // Items are numbered from 1 and hang 110 apart from the top edge, the first 110 below it and the
  // sixth 660 below it.
  for (int i = 0; i < 6; ++i)
    sprite(itemBoard, png(pattern, i + 1), size.width / 2, size.height - 110 * (i + 1), 1, 2);
}

// An openList is the path stem of a list's item pictures. Leaving it out gives the scene without
// the item board.
engine::Scene* decoration(const Dressing& dressing, const std::string& openList = {}) {
  engine::Scene* scene = engine::Scene::create();
  kitchen(scene);
  sprite(scene, "cakeDeco/stand 2.png", 76, 556);
  sprite(scene, "cakeDeco/stand 2.png", 74, 264);
  cake(scene, 320, 280, 1, dressing);
  const float buttons[][2] = {{68, 680}, {72, 513}, {88, 380}, {70, 228}};
  // Button pictures are numbered from 0, unlike the choices and board items, so i is used as it
  // is.
  for (int i = 0; i < 4; ++i)
    sprite(scene, png("cakeDeco/buttons/", i), buttons[i][0], buttons[i][1], 1, 4);
  if (!openList.empty()) board(scene, openList);
  return scene;
}

// Before any choice is made the cake has the plain stand, while the other parts keep the defaults
// of Dressing.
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

// The same dressed cake with the lower cream list open, so the two pictures differ only by the
// board.
engine::Scene* decorationBoard() {
  return decoration(kDressed, "cakeDeco/cream cover cake ani 1/griditems/");
}

// As packing stacks it (candle at z 9), the cake the decoration dressed.
Dressing packed() {
  // Works on a copy: the choices are kept while the z values of the decoration step (0, 7 and 8)
  // are replaced by those of packing (1, 2 and 9). The candle then stands above the parts at z 8.
  Dressing dressing = kDressed;
  dressing.lowerZ = 1;
  dressing.upperZ = 2;
  dressing.candleZ = 9;
  return dressing;
}

// The basket's position is worked out from the scaled layer: 320 + 232 * 0.85 = 517.2 across and
// 480 + 460 * 0.85 = 871 up.
engine::Scene* packingRoom(bool listsShown) {
  engine::Scene* scene = engine::Scene::create();
  kitchen(scene);
  sprite(scene, "packing/stand 2.png", 78, 674);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (552 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 13);
  if (listsShown) {
    sprite(scene, "packing/stand 2.png", 78, 514);
    const float buttons[][2] = {{58, 818}, {58, 650}, {52, 494}};
    for (int i = 0; i < 3; ++i)
      sprite(scene, png("packing/buttonsG/", i), buttons[i][0], buttons[i][1], 1, 4);
  } else {
    sprite(scene, "packing/buttons/0.png", 68, 814, 1, 2);
    sprite(scene, "packing/buttons/1.png", 66, 666, 1, 2);
  }
  return scene;
}

engine::Scene* packingStart() {
  return packingRoom(false);
}

// The box on the table and the cake dropped in, before the flaps close.
engine::Scene* packingCakeIn() {
  // The box is split in two so that the cake can stand inside it: the back goes in before the cake
  // and the front lies over both at z 9.
  engine::Scene* scene = packingRoom(false);
  sprite(scene, "packing/box parts/box-back-part.png", 324, 278);
  cake(scene, 343.5f, 286.5f, 0.5f, packed());
  sprite(scene, "packing/box parts/Anim/0.png", 324, 278, 1, 9);
  return scene;
}

// Uses front picture 4, the last of the flap frames 0 to 4, where the open box uses picture 0. The
// paper, card and ribbon share z 9 with the front, so they are added after it.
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
  // Holds functions rather than scenes, so each scene is built only when its turn comes.
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-cake-deco-start", decorationStart},
      {"preview-cake-deco-dressed", decorationDressed},
      {"preview-cake-deco-board", decorationBoard},
      {"preview-packing-start", packingStart},
      {"preview-packing-cake-in-box", packingCakeIn},
      {"preview-packing-closed", packingClosed}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    // Lets the snow and the cook's animation run for a while before the capture, instead of
    // catching them at their start.
    stage.step(45);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

const ModuleRegistration kRegistration("cake-previews", writeCakePreviews,
                                       AssetModule::Stage::review);
}  // namespace
