/*
 * Plays the stages of the mixing step once a tool has been dropped. drop() takes the carried tool
 * out of play and hands over to pour(), crackEgg(), addFruit() or blend(). Each of these runs a
 * timed script whose callbacks send the tool home and open the next one, so the order of the tools
 * lies in these hand-overs. The fruit is the exception: it comes round three times, counted by
 * fruitPass, before the water opens. The blender is last, and its script ends in mixed(), which
 * completes the step.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneCakeMix.h"
#include "steps/ToolPour.h"

namespace {

constexpr int kWorkingZ = 4;
// Shared with ToolPour, so the egg, fruit and blender scripts pause for the same time as the
// pouring code.
constexpr double kSettle = ToolPour::kSettle;

}  // namespace

void GamePlaySceneCakeMix::drop(Tool which) {
  ToolSlot& dropped = tool(which);
  bowlHand()->setVisible(false);
  dropped.sprite()->setVisible(false);
  // Both flags are cleared before any script starts, so the tool is neither carried nor free to be
  // picked while its stage plays. The fruit is needed again, and addFruit() sets its mayBePicked
  // back itself.
  dropped.mayBePicked = false;
  dropped.held = false;
  playEffect(which == kFruit ? "sounds/cakeMix/fruit-assence.mp3" : "sounds/tick-sound.mp3", false);
  switch (which) {
    case kFlour:
      return pour(kFlour,
                  {"cakeMix/flour-bag.png",
                   {152, 364},
                   "sounds/cakeMix/floor-pouring.mp3",
                   "Effects/flourPartical.plist",
                   [](engine::Size bag) { return engine::Vec2(bag.width, bag.height * 0.5f); },
                   bowlFlour,
                   1,
                   3,
                   3.5},
                  kSugar);
    // Sugar passes nullptr where flour passes bowlFlour and water passes bowlWater: it has no
    // sprite of its own in the bowl.
    case kSugar:
      return pour(kSugar,
                  {"cakeMix/salt.png",
                   {384, 420},
                   "sounds/cakeMix/suger-pouring.mp3",
                   "Effects/flourPartical.plist",
                   [](engine::Size) { return engine::Vec2(20, 15); },
                   nullptr,
                   0,
                   0,
                   3.5},
                  kEgg);
    case kEgg:
      return crackEgg();
    case kFruit:
      return addFruit();
    case kWater:
      return pour(kWater, ToolPour::jug({476, 462}, "sounds/cakeMix/water-drop.mp3", bowlWater, 1),
                  kBlender);
    case kBlender:
      return blend();
  }
}

// Flour, sugar and water pour the same way; each opens the next tool once it is back.
void GamePlaySceneCakeMix::pour(Tool which, const ToolPour& stage, Tool next) {
  // The callback keeps its own copies of which and next and leaves stage out: stage refers to a
  // temporary made in drop(), which is gone once that call returns.
  stage.run(this, tool(which), [this, which, next] {
    sendHome(which);
    openNext(next);
  });
}

void GamePlaySceneCakeMix::crackEgg() {
  runAction(engine::SequenceBuilder()
                .wait(kSettle)
                .call([this] {
                  playEffect("sounds/cakeMix/egg-crack.mp3", false);
                  // The whole egg was hidden by drop(); this puts the cracked one over the bowl
                  // while bowlEgg moves in at half size. The later run() brings bowlEgg to full
                  // size before the shell goes home.
                  tool(kEgg).replaceBy("cakeMix/creck-egg.png", {338, 356}, kWorkingZ);
                  bowlEgg->runAction(engine::Spawn::create({engine::MoveTo::create(0.5, {326, 194}),
                                                            engine::ScaleTo::create(0.5, 0.5f)}));
                })
                .wait(kSettle)
                .run(bowlEgg, [] { return engine::ScaleTo::create(0.25, 1); })
                .wait(kSettle)
                .call([this] {
                  sendHome(kEgg);
                  openNext(kFruit);
                })
                .build());
}

// Three flavours from the one fruit tool: the first two drops bring it back pulsing, the third
// opens the water.
void GamePlaySceneCakeMix::addFruit() {
  // Both values are fixed at the drop, because the first callback changes fruitPass while the
  // second still has to know which drop it belongs to. On the second drop pass is 2: bowlFruits[1]
  // appears, fruitPass becomes 3, and last stays false for the second callback.
  const int pass = fruitPass;
  const bool last = pass == kFruitPasses;
  runAction(engine::SequenceBuilder()
                .wait(kSettle)
                .call([this, pass, last] {
                  bowlFruits[pass - 1]->setOpacity(255);
                  if (!last) {
                    fruitPass = pass + 1;
                    return;
                  }
                  // Reached on the third drop alone: fruitPass stays at 3, the fruit goes home
                  // without pulsing and the water opens in its place.
                  sendHome(kFruit);
                  tool(kWater).mayBePicked = true;
                  tool(kWater).pulse();
                })
                .wait(kSettle)
                .call([this, last] {
                  stageProgress.cue();
                  if (last) return;
                  // Picked again only once it is back: the dropped fruit is hidden over the bowl.
                  sendHome(kFruit, true);
                  tool(kFruit).mayBePicked = true;
                })
                .build());
}

void GamePlaySceneCakeMix::blend() {
  runAction(engine::SequenceBuilder()
                .wait(kSettle)
                .call([this] {
                  // Started with true, unlike the one-shot effects, and ended by stopAllEffect()
                  // in mixed().
                  playEffect("sounds/cakeMix/grander.mp3", true);
                  tool(kBlender).replaceBy("cakeMix/blender-machine.png", {482, 346}, kWorkingZ);
                })
                .wait(kSettle)
                .call([this] {
                  bowlFlour->stopAllActions();
                  bowlFlour->setVisible(false);
                  // The batter shows faintly over the fruit at first; a second later it turns
                  // opaque and its own animation starts.
                  bowlBatter->setOpacity(100);
                  // Looked up after replaceBy() has run, so the movement and the shake go to the
                  // sprite the slot holds now.
                  engine::Sprite* blender = tool(kBlender).sprite();
                  // Each round trip takes 0.5 + 0.5 s, so four take 4 s. mixed() follows after 1 +
                  // 3.5 = 4.5 s, half a second after the blender has come to rest; a change to one
                  // of these times has to keep that order.
                  blender->runAction(
                      engine::Repeat::create(engine::SequenceBuilder()
                                                 .then(engine::MoveTo::create(0.5, {330, 338}))
                                                 .then(engine::MoveTo::create(0.5, {482, 346}))
                                                 .build(),
                                             4));
                  for (engine::Sprite* fruit : bowlFruits) shakeNode(fruit, 1, 1, 0.08f);
                  shakeNode(bowlEgg, 1, 1, 0.08f);
                  shakeNode(blender, 3, 7, 0.3f);
                })
                .wait(1)
                .call([this] {
                  bowlBatter->setOpacity(255);
                  playAnimation(bowlBatter, 4, "cakeMix/in bowl items/", 1.0f, 1, false);
                })
                .wait(3.5)
                .call([this] { mixed(); })
                .build());
}

void GamePlaySceneCakeMix::mixed() {
  // Comes before stepCompletion(), so it silences the blender and not a sound that the completion
  // may start.
  stopAllEffect();
  bowlFlour->stopAllActions();
  for (engine::Sprite* fruit : bowlFruits) fruit->stopAllActions();
  bowlEgg->stopAllActions();
  bowlFlour->setVisible(false);
  bowlFruits[0]->setVisible(false);
  stepCompletion();
  sendHome(kBlender);
}
