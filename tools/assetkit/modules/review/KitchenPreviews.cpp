/*
 * Composes nine still moments of the batter, chocolate and baking steps and writes each as a
 * picture. A layout function gives a step's slots and stand, a scene function adjusts that copy
 * and has the shared kitchen built from it, then adds the props of its moment on top. The writer
 * at the end runs the scene functions one by one on a single stage. Adjustments to a layout have
 * to come before the kitchen is built, as the build is what reads them.
 */
#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/KitchenStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using kitchenStage::emit;
using preview::sprite;

// Returned by value, so a scene can change its copy without touching the others. Fields not named
// here keep the defaults of the Layout type, and those named must follow its declaration order.
kitchenStage::Layout batterLayout() {
  return {.slotFolder = "cakeMix/buttons/",
          .slots = {{72, 742}, {578, 726}, {66, 552}, {570, 570}, {76, 414}, {576, 408}},
          .stand = "cakeMix/btn-stand.png"};
}

kitchenStage::Layout chocolateLayout() {
  return {.slotFolder = "mixing/buttons/",
          .slots = {{70, 709}, {72, 559}, {69, 389}, {578, 712}, {573, 567}, {578, 412}},
          .stand = "cakeMix/btn-stand.png",
          .soundX = 160,
          .soundY = 60};
}

// This step has two slots, so a list of shown flags for it has two entries, as in the decorated
// scene.
kitchenStage::Layout bakingLayout() {
  return {.slotFolder = "bake/buttons/",
          .slots = {{62, 762}, {72, 604}},
          .stand = "bake/stand 2.png",
          .standX = 78,
          .standY = 626,
          .soundX = 160,
          .soundY = 60};
}

// The empty bowl with the hint hand over it, the flour pulsing in its slot.
engine::Scene* batterStart() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::build(scene, batterLayout());
  sprite(scene, "cakeMix/mixing-bowl.png", 332, 168);
  sprite(scene, "hand.png", 333.3f, 216, 1, 6);
  return scene;
}

// Flour, egg and two fruits are in; the jug pours the water, which is rising.
engine::Scene* batterPouring() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = batterLayout();
  // Flags follow the order of the slots: the false one is at index 4, the slot at (76, 414), whose
  // tool is in use.
  layout.shown = {true, true, true, true, false, true};
  layout.cap = 2;
  layout.apron = 5;
  kitchenStage::build(scene, layout);
  sprite(scene, "cakeMix/mixing-bowl.png", 332, 168);
  sprite(scene, "cakeMix/bowl-frlour-5.png", 330.7f, 203.5f);
  sprite(scene, "cakeMix/egg.png", 326, 194, 1, 6);
  sprite(scene, "cakeMix/fruit/fruit in bowl/1.png", 333.3f, 209.3f, 1, 6);
  sprite(scene, "cakeMix/fruit/fruit in bowl/2.png", 280, 204.7f, 1, 6);
  // Scaled to 0.6 so that the water looks part of the way up.
  sprite(scene, "cakeMix/in bowl items/water.png", 328, 212.7f, 0.6f, 6);
  // The stream belongs to the jug and is placed in its coordinates, 20 below mid-height: a jug 200
  // high would pour from y 80. Moving the jug moves the water with it.
  if (Node* jug = sprite(scene, "cakeMix/jug.png", 476, 462, 1, 4))
    emit(jug, "Effects/jugWater.plist", 10, jug->contentSize().height * 0.5f - 20);
  return scene;
}

// The blender at work in the batter, halfway through its mixing.
engine::Scene* batterMixing() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = batterLayout();
  // Here index 5 is false, the slot at (576, 408), while the blender is out over the bowl.
  layout.shown = {true, true, true, true, true, false};
  kitchenStage::build(scene, layout);
  sprite(scene, "cakeMix/mixing-bowl.png", 332, 168);
  sprite(scene, "cakeMix/in bowl items/1.png", 330.7f, 206.5f, 1, 6);
  sprite(scene, "cakeMix/blender-machine.png", 330, 338, 1, 4);
  return scene;
}

// The chocolate step opens: the side bowl, the chocolate's still copy under its slot and the
// hand where the board goes.
engine::Scene* chocolateStart() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::build(scene, chocolateLayout());
  // These are the coordinates of the slot at index 1, so the copy and the slot's picture coincide;
  // change both together.
  sprite(scene, "mixing/buttons/1.png", 72, 559);
  sprite(scene, "mixing/bowl.png", 81, 180);
  sprite(scene, "hand.png", 333.3f, 216, 1, 6);
  return scene;
}

// The second cut: the knife up, the bar shorter, two pieces off and chips jumping.
engine::Scene* chocolateCutting() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = chocolateLayout();
  layout.shown = {true, true, false, true, true, true};
  layout.cap = 4;
  kitchenStage::build(scene, layout);
  sprite(scene, "mixing/bowl.png", 81, 180);
  sprite(scene, "mixing/cutting-borad.png", 356, 168);
  // The chips start from the middle of the bar's top edge, taken from the picture's size, so
  // another frame of the bar needs no new numbers.
  if (Node* bar = sprite(scene, "mixing/Chocolate cutting ani/4.png", 338, 212))
    emit(bar, "Effects/choclatePieces.plist", bar->contentSize().width * 0.5f,
         bar->contentSize().height);
  sprite(scene, "mixing/Chocolate cutting ani/10.png", 277.3f, 219.3f);
  sprite(scene, "mixing/Chocolate cutting ani/10.png", 293.3f, 243.3f);
  if (Node* knife = sprite(scene, "mixing/knife.png", 258, 264, 1, 4)) {
    // With the anchor at the top left corner, (258, 264) is where that corner sits and the point
    // the knife is turned about.
    knife->setAnchorPoint({0, 1});
    knife->setRotation(-30);
  }
  return scene;
}

// The stove is lit under the pan and the spoon stirs the melting chocolate.
engine::Scene* chocolateMelting() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = chocolateLayout();
  layout.shown = {true, true, true, true, true, false};
  kitchenStage::build(scene, layout);
  sprite(scene, "mixing/bowl.png", 81, 180);
  if (Node* stove = sprite(scene, "mixing/stove.png", 314, 172)) {
    const engine::Size size = stove->contentSize();
    // The flame starts 40 above the stove's centre.
    emit(stove, "Effects/flame.plist", size.width * 0.5f, size.height * 0.5f + 40, 1);
  }
  sprite(scene, "mixing/stove-on-off-btn.png", 318, 140);
  sprite(scene, "mixing/fripan.png", 340, 310);
  sprite(scene, "mixing/choclateBakingAnim/1.png", 314, 295, 1, 6);
  sprite(scene, "mixing/spon-2.png", 263.3f, 369.3f, 1, 4);
  return scene;
}

// Shared by the three baking scenes, so the oven stays in the same place from shot to shot. Call
// it after the kitchen is built, as they do.
void ovenAndBowl(engine::Scene* scene) {
  sprite(scene, "bake/maicrowavw.png", 326, 566);
  sprite(scene, "bake/maicrowavw-btn.png", 464, 624);
  // Anchored at the middle of its left edge, so x 175.5 is the door's left side and not its
  // centre.
  if (Node* door = sprite(scene, "bake/maicrowavw-glass-door.png", 175.5f, 560))
    door->setAnchorPoint({0, 0.5f});
}

// The baking step opens: the oven shut, the bowl to set out pulsing.
engine::Scene* bakingStart() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::build(scene, bakingLayout());
  ovenAndBowl(scene);
  sprite(scene, "hand.png", 333.3f, 216, 1, 6);
  return scene;
}

// The batter runs from the tipped bowl into the mould, which is filling.
engine::Scene* bakingPouring() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = bakingLayout();
  layout.cap = 6;
  layout.apron = 2;
  kitchenStage::build(scene, layout);
  ovenAndBowl(scene);
  // The three pictures share the centre (456, 212): the mould, the batter at 0.7 of its size, and
  // at z 3 the front piece that covers the batter's edge. Move them together or the batter leaves
  // the mould.
  sprite(scene, "bake/baking bowl/6.png", 456, 212, 1, 1);
  sprite(scene, "bake/bowl-cake.png", 456, 212, 0.7f, 1);
  sprite(scene, "bake/baking bowl/f6.png", 456, 212, 1, 3);
  sprite(scene, "bake/bowl drop past in  fram ani/3.png", 268, 442, 1, 3);
  return scene;
}

// Baked, coloured and with a sticker: the list buttons out, the sticker board open.
engine::Scene* bakingDecorated() {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::Layout layout = bakingLayout();
  // Both slots are emptied because the list buttons added below stand at the same two places, (62,
  // 762) and (72, 604).
  layout.shown = {false, false};
  kitchenStage::build(scene, layout);
  ovenAndBowl(scene);
  sprite(scene, "bake/after--bakingon table.png", 280, 212, 1, 3);
  sprite(scene, "bake/baking bowl/f3.png", 280, 212, 1, 5);
  sprite(scene, "bake/sticker/2.png", 268, 162, 1, 6);
  sprite(scene, "bake/baking bowl/grid/1.png", 62, 762, 1, 4);
  sprite(scene, "bake/sticker-btn.png", 72, 604, 1, 4);
  if (Node* board = sprite(scene, "cleaning/item-grid.png", 580, 480, 1, 10)) {
    const engine::Size size = board->contentSize();
    // Rows are counted down from the board's top edge in its own coordinates: the first picture is
    // 110 below it and the sixth 660. File names start at 1, hence i + 1.
    for (int i = 0; i < 6; ++i)
      sprite(board, "bake/sticker/grid/" + std::to_string(i + 1) + ".png", size.width / 2,
             size.height - 110 * (i + 1), 1, 2);
  }
  return scene;
}

void writeKitchenPreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  // The table holds functions and not scenes, so each scene is built just before it is shown, when
  // the stage is already running.
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-batter-start", batterStart},
      {"preview-batter-pouring", batterPouring},
      {"preview-batter-mixing", batterMixing},
      {"preview-chocolate-start", chocolateStart},
      {"preview-chocolate-cutting", chocolateCutting},
      {"preview-chocolate-melting", chocolateMelting},
      {"preview-baking-start", bakingStart},
      {"preview-baking-pouring", bakingPouring},
      {"preview-baking-decorated", bakingDecorated}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    // Showing steps one frame and capturing another, so the picture is of frame 22, about 0.73
    // seconds in at 30 frames a second. That gives the particles time to spread; changing the
    // count changes every moving part of the shots.
    stage.step(20);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

// Constructed during static initialization, which is how the writer gets registered without a call
// to it here.
const ModuleRegistration kRegistration("kitchen-previews", writeKitchenPreviews,
                                       AssetModule::Stage::review);
}  // namespace
