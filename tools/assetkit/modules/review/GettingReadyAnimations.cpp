#include <string>
#include <tuple>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/AnimationSheet.h"
#include "modules/review/EngineStage.h"
#include "modules/review/GettingReadyRoom.h"
#include "modules/review/PreviewNodes.h"

namespace {
using animationSheet::frames;

// The pump at work on the dresser, squashing in time with its handle, while the cap fills.
engine::Scene* pumping() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (engine::Sprite* pump = gettingReady::pumpMachine(scene, 0)) {
    pump->runAction(engine::Repeat::create(frames("cleaning/pump/", 2, 0.35, true), 5));
    pump->runAction(
        engine::Repeat::create(engine::Sequence::create({engine::ScaleTo::create(0.35, 1.1f, 0.97f),
                                                         engine::DelayTime::create(0.18),
                                                         engine::ScaleTo::create(0.17, 1)}),
                               5));
  }
  if (cook.cap) {
    cook.cap->setTexture("cleaning/cap air filling animation/0.png");
    cook.cap->runAction(frames("cleaning/cap air filling animation/", 5, 0.7, false));
  }
  return scene;
}

// The first stitch: the needle goes down onto the button and back while two threads grow.
engine::Scene* sewing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/4.png");
  preview::sprite(scene, "cleaning/button-ring-1.png", 326, 442, 1, 1);
  preview::sprite(scene, "cleaning/button.png", 343.3f, 448, 1, 1);
  for (auto [image, x, y] :
       {std::tuple{"cleaning/therd.png", 343.0f, 452.5f}, {"cleaning/therd-1.png", 347.0f, 448.0f}})
    if (engine::Node* thread = preview::sprite(scene, image, x, y, 0, 1))
      thread->runAction(engine::ScaleTo::create(2, 1));
  if (engine::Node* needle = preview::sprite(scene, "cleaning/niddle.png", 420.7f, 552, 1, 2))
    needle->runAction(engine::Sequence::create(
        {engine::MoveTo::create(1, {380.7f, 476.7f}), engine::MoveTo::create(1, {420.7f, 552})}));
  return scene;
}

// A cap is chosen: the cook wears it and the hearts burst round it.
engine::Scene* dressing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/caps/4.png");
  preview::place(scene, engine::ParticleSystem::create("Effects/dressExp.plist"), 324, 824, 1, 5);
  return scene;
}

// Each row shows the cook's head and the pump, or the jacket where the button is sewn on.
void writeGettingReadyAnimations(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::vector<animationSheet::Row> rows = {
      {"pump", pumping, {0.2, 0.5, 1.6, 2.3, 3.1}, 40},
      {"first stitch", sewing, {0.3, 0.7, 1.0, 1.5, 2.0}, 300},
      {"cap chosen", dressing, {0.1, 0.2, 0.4, 0.7, 1.0}, 40}};
  output.writeArt("animations/getting-ready.png",
                  animationSheet::draw(stage, "getting-ready", {200, 400, 380, 0.7}, rows));
}

const ModuleRegistration kRegistration("getting-ready-animations", writeGettingReadyAnimations,
                                       AssetModule::Stage::review);
}  // namespace
