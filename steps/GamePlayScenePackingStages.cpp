#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlayScenePacking.h"

namespace {

constexpr engine::Vec2 kCakeRaised{100, 486.5f};
constexpr engine::Vec2 kCakeOverTheBox{343.5f, 486.5f};
constexpr float kToolsOffStage = -143.5f;
constexpr double kListGrowSeconds[] = {0.25, 0.5, 1.0};

engine::SequenceBuilder::ActionMaker moveTo(double seconds, engine::Vec2 to) {
  return [seconds, to] { return engine::MoveTo::create(seconds, to); };
}

}  // namespace

// The box stands open on the table; half a second later its tool is back on the shelf and the
// cake may be called.
void GamePlayScenePacking::putBoxOnTable() {
  playEffect("sounds/packing/0.mp3", false);
  hintHand->setVisible(false);
  boxTool().sprite()->setVisible(false);
  boxTool().mayBePicked = false;
  boxTool().held = false;
  boxBack->setOpacity(255);
  boxFront->setOpacity(255);
  after(0.5f, [this] {
    boxTool().returnToSlot(0, false);
    stageProgress.finish(cakeCall());
  });
}

// The cake swings in beside the box and, once there, bobs to be tapped.
void GamePlayScenePacking::callCake() {
  playEffect(description().pickSound, false);
  cakeCall().stopPulse();
  cakeCall().mayBePicked = false;
  cake.body()->runAction(
      engine::EaseElasticInOut::create(engine::MoveTo::create(1.0, kCakeWaiting)));
  after(1.0f, [this] {
    cakeMayBeTapped = true;
    scaleUpDown(cake.body(), 0.2f, 0.55f, kCakeScale);
  });
}

// Up, across and down into the box; the flaps close over it, the tools leave and the lists
// for dressing the box come.
void GamePlayScenePacking::dropCakeIntoBox() {
  playEffect(description().pickSound, false);
  engine::Sprite* body = cake.body();
  body->stopAllActions();
  // Stopped mid-bob: the cake must fit the box's window as drawn.
  body->setScale(kCakeScale);
  cakeMayBeTapped = false;
  body->runAction(engine::MoveTo::create(1.0, kCakeRaised));
  runAction(
      engine::SequenceBuilder()
          .wait(1.0)
          .run(body,
               [] {
                 return engine::Sequence::create({engine::MoveTo::create(0.5, kCakeOverTheBox),
                                                  engine::MoveTo::create(0.5, kCakeInTheBox)});
               })
          .wait(kFlapsAt - 1.0)
          .call([this] { playAnimation(boxFront, 5, "packing/box parts/Anim/", 0.5f, 1, false); })
          .wait(2.5)
          .run(boxTool().sprite(), moveTo(0.5, {kToolsOffStage, boxTool().slotPosition().y}))
          .run(cakeCall().sprite(), moveTo(1.0, {kToolsOffStage, cakeCall().slotPosition().y}))
          .wait(kListsAt - kFlapsAt - 2.5)
          .call([this] { showLists(); })
          .build());
}

void GamePlayScenePacking::showLists() {
  for (size_t i = 0; i < toolbar.listButtons.size(); ++i) {
    toolbar.listButtons[i]->setEnabled(true);
    toolbar.listButtons[i]->runAction(engine::ScaleTo::create(kListGrowSeconds[i], 1));
  }
  lowerShelf->setVisible(true);
}
