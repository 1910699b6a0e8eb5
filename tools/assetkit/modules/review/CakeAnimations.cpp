#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Scene.h"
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

void writeCakeAnimations(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::vector<animationSheet::Row> rows = {
      {"into the box", intoTheBox, {0.3, 0.8, 2.0, 3.1, 4.1, 4.6}, 330}};
  output.writeArt("animations/packing.png",
                  animationSheet::draw(stage, "packing", {40, 560, 480, 0.5}, rows));
}

const ModuleRegistration kRegistration("cake-animations", writeCakeAnimations,
                                       AssetModule::Stage::review);
}  // namespace
