#include <string>

#include "engine/scene/NodePath.h"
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
using preview::rig;
using preview::sprite;

struct Cook {
  Node* figure;
  engine::Sprite* cap;
  engine::Sprite* apron;
};

// Everything of the getting-ready step that stands still: the window with its snow, the
// dressing room, the child, the rack with the three tools, the toolbar and the cook.
Cook room(engine::Scene* scene) {
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    place(window, engine::ParticleSystem::create("Effects/snow.plist"), size.width / 3, size.height,
          1, 1);
  }
  sprite(scene, "cleaning/bg-1.png", 320, 480);
  if (Node* buddy = rig(scene, "Skeleton.csb", "nickAnim", 530, 380, 0.25f, 0))
    buddy->setAnchorPoint({0, 0});
  sprite(scene, "cleaning/btn-grid.png", 72, 511);
  const float slots[][2] = {{66, 710}, {66, 608}, {60, 476}};
  for (int i = 0; i < 3; ++i)
    sprite(scene, "cleaning/buttons/" + std::to_string(i) + ".png", slots[i][0], slots[i][1], 1, 2);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "cleaning/buttons/3.png", 64, 364, 1, 4);
  sprite(scene, "cleaning/buttons/4.png", 62, 258, 1, 4);
  sprite(scene, "soundOff.png", 76, 140, 1, 4);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (52 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 3);
  Node* figure = rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 1);
  if (!figure) return {};
  return {figure, dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 48})),
          dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(figure, {16, 17, 32}))};
}

void showDirt(Node* figure, int opacity) {
  for (Node* dirt : {engine::findNodeByNamePath(figure, {"mainBodyBone", "headBone", "dirt1"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "headBone", "dirt2"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "dirt3"}),
                     engine::findNodeByNamePath(figure, {"mainBodyBone", "dirt4"})}) {
    if (!dirt) continue;
    dirt->setVisible(true);
    dirt->setOpacity(static_cast<uint8_t>(opacity));
  }
}

// At the start, with both hint hands shown at once (the game shows one at a time): the
// flat cap, the dirt and the missing button.
engine::Scene* start() {
  engine::Scene* scene = engine::Scene::create();
  const Cook cook = room(scene);
  if (cook.figure) showDirt(cook.figure, 255);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/0.png");
  sprite(scene, "hand.png", 333.3f, 516, 1, 6);
  sprite(scene, "hand.png", 318, 870, 1, 6);
  return scene;
}

// The pump has filled the cap and stands on the dresser; the shower runs over the cook and
// the dirt is half gone.
engine::Scene* showering() {
  engine::Scene* scene = engine::Scene::create();
  const Cook cook = room(scene);
  if (cook.figure) showDirt(cook.figure, 130);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/4.png");
  if (Node* pump = sprite(scene, "cleaning/pump/1.png", 471, 658)) pump->setAnchorPoint({0.5f, 0});
  if (Node* shower = sprite(scene, "cleaning/shower--on.png", 400, 700, 1, 4)) {
    auto* spray = engine::ParticleSystem::create("Effects/shower.plist");
    place(shower, spray, 12, shower->contentSize().height - 30, 1, -1);
  }
  return scene;
}

// The button is sewn on and the board of caps is open; the cook wears cap 2 and apron 5.
engine::Scene* dressing() {
  engine::Scene* scene = engine::Scene::create();
  const Cook cook = room(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/caps/2.png");
  if (cook.apron) {
    cook.apron->setTexture("cleaning/aprens/5.png");
    cook.apron->setVisible(true);
  }
  sprite(scene, "cleaning/button-ring-1.png", 326, 442, 1, 1);
  sprite(scene, "cleaning/button.png", 343.3f, 448, 1, 1);
  sprite(scene, "cleaning/therd.png", 343, 452.5f, 1, 1);
  sprite(scene, "cleaning/therd-1.png", 347, 448, 1, 1);
  sprite(scene, "cleaning/therd-1.png", 338.5f, 446.5f, 1, 1);
  sprite(scene, "cleaning/therd.png", 343.5f, 442.5f, 1, 1);
  sprite(scene, "cleaning/niddle.png", 420.7f, 552, 1, 2);
  if (Node* board = sprite(scene, "cleaning/item-grid.png", 580, 480, 1, 10)) {
    const engine::Size size = board->contentSize();
    for (int i = 0; i < 6; ++i)
      sprite(board, "cleaning/caps/caps in grid/" + std::to_string(i + 1) + ".png", size.width / 2,
             size.height - 110 * (i + 1), 1, 2);
  }
  return scene;
}

void writeGettingReadyPreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-getting-ready-start", start},
      {"preview-getting-ready-shower", showering},
      {"preview-getting-ready-dressing", dressing}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    stage.step(45);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

const ModuleRegistration kRegistration("getting-ready-previews", writeGettingReadyPreviews,
                                       AssetModule::Stage::review);
}  // namespace
