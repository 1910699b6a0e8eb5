#include <string>
#include <utility>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/GettingReadyRoom.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using preview::place;
using preview::sprite;

// At the start, with both hint hands shown at once (the game shows one at a time): the
// flat cap, the dirt and the missing button.
engine::Scene* start() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.figure) gettingReady::showDirt(cook.figure, 255);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/0.png");
  sprite(scene, "hand.png", 333.3f, 516, 1, 6);
  sprite(scene, "hand.png", 318, 870, 1, 6);
  return scene;
}

// The cap is full, and the shower runs over the cook with the dirt half gone (the pump is
// back in its slot in the game by then; it stands on the dresser here to show its place).
engine::Scene* showering() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.figure) gettingReady::showDirt(cook.figure, 130);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/4.png");
  gettingReady::pumpMachine(scene, 1);
  if (Node* shower = sprite(scene, "cleaning/shower--on.png", 400, 700, 1, 4))
    place(shower, engine::ParticleSystem::create("Effects/shower.plist"), 12,
          shower->contentSize().height - 30, 1, -1);
  return scene;
}

// Halfway through the sewing: the needle down on the button, the first two stitches made.
engine::Scene* sewing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/4.png");
  sprite(scene, "cleaning/button-ring-1.png", 326, 442, 1, 1);
  sprite(scene, "cleaning/button.png", 343.3f, 448, 1, 1);
  sprite(scene, "cleaning/therd.png", 343, 452.5f, 1, 1);
  sprite(scene, "cleaning/therd-1.png", 347, 448, 1, 1);
  sprite(scene, "cleaning/niddle.png", 380.7f, 476.7f, 1, 2);
  return scene;
}

// The board of caps is open; the cook wears cap 2 and apron 5.
engine::Scene* dressing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/caps/2.png");
  if (cook.apron) {
    cook.apron->setTexture("cleaning/aprens/5.png");
    cook.apron->setVisible(true);
  }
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
      {"preview-getting-ready-sewing", sewing},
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
