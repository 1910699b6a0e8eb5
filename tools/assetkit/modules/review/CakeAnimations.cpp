#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/AnimationSheet.h"
#include "modules/review/CakeRooms.h"
#include "modules/review/EngineStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using preview::sprite;

// The packing step once the cake is tapped above the box, as its scene times it: across in
// 0.5 s, down into the box in 0.5 s, 1.5 s later the flaps close, 0.5 s a frame.
engine::Scene* intoTheBox() {
  engine::Scene* scene = cakeRooms::packingRoom(false);
  sprite(scene, "packing/box parts/box-back-part.png", 324, 278);
  cakeRooms::Dressing dressing;
  dressing.candleZ = 9;
  if (engine::Node* cake = cakeRooms::cake(scene, 100, 486.5f, 0.5f, dressing))
    cake->runAction(engine::Sequence::create({engine::MoveTo::create(0.5, {343.5f, 486.5f}),
                                              engine::MoveTo::create(0.5, {343.5f, 286.5f})}));
  if (engine::Node* front = sprite(scene, "packing/box parts/Anim/0.png", 324, 278, 1, 9))
    front->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.5),
         animationSheet::frames("packing/box parts/Anim/", 5, 0.5, false)}));
  return scene;
}

// A candle chosen, as the decoration step applies it: its picture flies to (320, 200) growing
// from nothing in 0.5 s, waits 0.5 s, and the cake's candle takes the picture.
engine::Scene* candleChosen() {
  engine::Scene* scene = cakeRooms::decorationRoom({});
  engine::Node* cake = scene->childByName("cake");
  auto* candle = cake ? dynamic_cast<engine::Sprite*>(cake->childByName("candle")) : nullptr;
  engine::Node* flying = sprite(scene, "cakeDeco/candle/4.png", 640, 480, 0, 8);
  if (!candle || !flying) return scene;
  flying->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::MoveTo::create(0.5, {320, 200}), engine::ScaleTo::create(0.5, 1)}),
       engine::DelayTime::create(0.5), engine::CallFunc::create([flying, candle] {
         flying->setPosition({640, 480});
         flying->setScale(0);
         candle->setTexture("cakeDeco/candle/4.png");
       })}));
  return scene;
}

void writeCakeAnimations(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::vector<animationSheet::Row> rows = {
      {"candle chosen", candleChosen, {0.1, 0.25, 0.4, 0.55, 0.9, 1.2}, 330},
      {"into the box", intoTheBox, {0.3, 0.8, 2.0, 3.1, 4.1, 4.6}, 330}};
  output.writeArt("animations/cake-steps.png",
                  animationSheet::draw(stage, "cake-steps", {40, 560, 480, 0.5}, rows));
}

const ModuleRegistration kRegistration("cake-animations", writeCakeAnimations,
                                       AssetModule::Stage::review);
}  // namespace
