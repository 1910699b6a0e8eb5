// The side orders, the box, the five bites and the photo of the eating step.
#include <initializer_list>

#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/GamePlaySceneSnapShot.h"
#include "steps/GamePlaySceneEat.h"

namespace {

constexpr const char* kOrderVoice = "sounds/eat/side-orders/apply-on-every-thing.mp3";
constexpr const char* kBoxOrder = "packing/buttons/0.png";
constexpr engine::Vec2 kMouth{444, 568};
constexpr engine::Vec2 kEatButtonIn{556, 854};
// The closing voice of eating stages 1 to 4.
constexpr const char* kStageVoices[] = {
    "sounds/eat/side-orders/speaking/side-orders (1).mp3",
    "sounds/eat/side-orders/speaking/side-orders (2).mp3",
    "sounds/eat/side-orders/speaking/side-orders (3).mp3",
    "sounds/eat/side-orders/speaking/side-orders (1).mp3",
};

// Returns a maker instead of an action, so the script can create the action itself. The lambda
// copies its arguments, as it outlives this call.
engine::SequenceBuilder::ActionMaker moveTo(double seconds, engine::Vec2 to) {
  return [seconds, to] { return engine::MoveTo::create(seconds, to); };
}

engine::SequenceBuilder::ActionMaker scaleTo(double seconds, float scale) {
  return [seconds, scale] { return engine::ScaleTo::create(seconds, scale); };
}

// An item flies to the guest's mouth, stays a moment and is eaten.
void bite(engine::SequenceBuilder& script, engine::Sprite* item, engine::Vec2 mouth, double flight,
          double hold, double shrink, double rest) {
  // run() only starts the action, so the wait after it has to cover the action's length as well as
  // the pause. For the first item that is 1 + 0.25 s of flight and hold, then 0.25 + 0.1 s of
  // shrinking and rest, 1.6 s in all.
  script.run(item, moveTo(flight, mouth)).wait(flight + hold);
  script.run(item, scaleTo(shrink, 0)).wait(shrink + rest);
}

// A spoon or dish shows, then is carried off the right edge.
void carryAway(engine::SequenceBuilder& script, engine::Sprite* item, const char* emptyImage) {
  script.call([item] { item->setOpacity(255); }).wait(1).call([item, emptyImage] {
    if (emptyImage) Animations::changeTexture(item, emptyImage);
  });
  // The height is read while the script is being built, before the callback above has swapped the
  // image, so it is that of the first image.
  script.run(item, moveTo(0.5, {800, item->contentSize().height})).wait(0.5);
}

}  // namespace

void GamePlaySceneEat::touchDown(engine::Vec2 point) {
  // The box and the eat button are tried before the orders, and each branch returns, so one touch
  // has one effect even where sprites overlap.
  if (boxTappable && boxLid->boundingBox().containsPoint(point)) {
    openBox();
    return;
  }
  if (eatStage > 0 && eatButton->boundingBox().containsPoint(point)) {
    eat();
    return;
  }
  for (int slot = 0; slot < kSideOrders; ++slot) {
    ToolSlot& order = toolSlots[slot];
    if (!order.isTouched(point)) continue;
    pickTool(order, kOrderVoice, hintHand);
    // The box passes under the table's dishes, the dishes over everything.
    order.sprite()->setLocalZOrder(slot == 0 ? 3 : kFrontZ);
    return;
  }
}

void GamePlaySceneEat::touchMove(engine::Vec2 point) {
  for (int slot = 0; slot < kSideOrders; ++slot) {
    ToolSlot& order = toolSlots[slot];
    if (!order.held) continue;
    order.follow(point);
    // dropSideOrder() clears held, so the rest of the drag no longer finds this order and cannot
    // serve it twice.
    if (order.meets(hintHand->boundingBox())) dropSideOrder(slot);
    return;
  }
}

void GamePlaySceneEat::touchUp(engine::Vec2) {
  for (int slot = 0; slot < kSideOrders; ++slot) {
    ToolSlot& order = toolSlots[slot];
    if (!order.held) continue;
    returnToolToSlot(order, hintHand, 0);
    // The box's order comes back as the packed box itself.
    if (slot == 0) {
      order.replaceBy(kBoxOrder, order.slotPosition(), 0);
      order.pulse();
    }
  }
}

void GamePlaySceneEat::dropSideOrder(int slot) {
  ToolSlot& order = toolSlots[slot];
  playEffect("sounds/tick-sound.mp3", false);
  hintHand->setVisible(false);
  order.sprite()->setVisible(false);
  order.held = false;
  order.mayBePicked = false;
  if (slot == 0)
    serveBox();
  else
    serveDish(slot);
}

void GamePlaySceneEat::serveBox() {
  boxBack->setOpacity(255);
  boxLid->setOpacity(255);
  // The lid answers taps only after this half second, together with the pulse that invites the
  // tap.
  after(0.5f, [this] {
    // The packed box goes back on the shelf and stays there until serveDish(1) shrinks slots 0 and
    // 1 together.
    toolSlots[0].replaceBy(kBoxOrder, toolSlots[0].slotPosition(), 0);
    boxTappable = true;
    scaleUpDown(boxLid, kSlowPulse, 1.1f, 1.0f);
    stageProgress.cue();
  });
}

void GamePlaySceneEat::openBox() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect(kOrderVoice, false);
  // Cleared at once, so a second tap during the animation cannot open the box again.
  boxTappable = false;
  // Ends the pulse begun in serveBox(), which would otherwise go on scaling the lid while it
  // opens.
  boxLid->stopAllActions();
  // Five frames of 0.3 s make 1.5 s, the same as kBoxOpenSeconds. If one changes, the other has to
  // follow, or the cake appears before the lid is open.
  playAnimation(boxLid, 5, "eat/box parts/anim/", 0.3f, 1, false);
  after(kBoxOpenSeconds, [this] {
    playEffect("sounds/packing/2.mp3", false);
    boxLid->setVisible(false);
    boxBack->setVisible(false);
    cake.body()->setVisible(true);
    stageProgress.cue();
    invite(1, kSlowPulse);
  });
}

// Every second order clears the shelf of its pair and brings the next; the last brings the
// eat button instead.
void GamePlaySceneEat::serveDish(int slot) {
  const bool last = slot == kSideOrders - 1;
  // Odd slots finish a pair. Slot 1 clears 0 and 1, shows 3 and invites 2; slot 2 clears nothing
  // and invites 3; slot 3 clears 2 and 3, shows 5 and invites 4; slot 5 clears 4 and 5 and invites
  // 6. Slot 6 has no partner, so it clears itself alone.
  const bool clearsShelf = slot % 2 == 1 || last;
  engine::SequenceBuilder script;
  script.wait(0.5).call([this, slot] { sideDishes[slot - 1]->setOpacity(255); });
  script.wait(slot <= 2 ? 1.0 : 0.5);
  if (clearsShelf) {
    const int first = last ? slot : slot - 1;
    for (int shelf = first; shelf <= slot; ++shelf)
      script.run(toolSlots[shelf].sprite(), scaleTo(0.25, 0));
    if (last) script.run(eatButton, moveTo(1, kEatButtonIn));
    // As long as the action just started: 1 s for the eat button's way in, 0.25 s for the shelf to
    // shrink. The next orders take the same places, so they must not show earlier.
    script.wait(last ? 1.0 : 0.25);
  }
  script.call([this, slot, last, clearsShelf] {
    if (last) {
      scaleUpDown(eatButton, kSlowPulse, 1.1f, 1.0f);
      // Taps on the eat button count from here on, once it has arrived.
      eatStage = 1;
    } else {
      // This order is only shown, not yet free to be picked; serving the next slot invites it. The
      // bound matters for slot 5, where slot + 2 is 7 and past the last order.
      if (clearsShelf && slot + 2 < kSideOrders) toolSlots[slot + 2].sprite()->setVisible(true);
      invite(slot + 1, ToolSlot::kPulseTime);
    }
    // The first two dishes end quietly, without the popup's chime.
    if (slot <= 2) {
      playEffect("sounds/completion.mp3", false);
      if (engine::ParticleSystem* burst = completion.explosionBurst) burst->resetSystem();
    } else {
      stageProgress.cue();
    }
  });
  runAction(script.build());
}

void GamePlaySceneEat::eat() {
  const int stage = eatStage;
  // Zero blocks further taps while the guest eats; stageEaten() sets the next stage when the
  // script has ended. The old value lives on in stage, which the final callback copies.
  eatStage = 0;
  playEffect("sounds/sel_2.mp3", false);
  room.guest.loop("lipsAnim");
  // Stops the button's pulse for the length of the bite; stageEaten() starts it again.
  eatButton->stopAllActions();
  engine::SequenceBuilder script;
  switch (stage) {
    case 1:
      eatItems[0]->setScale(1);
      bite(script, eatItems[0], kMouth, 1, 0.25, 0.25, 0.1);
      break;
    case 2:
      eatItems[1]->setScale(1);
      bite(script, eatItems[1], kMouth, 0.5, 0.5, 0.1, 0.75);
      break;
    case 3:
      carryAway(script, eatSpoon, "eat/eatingItems/spoon-1.png");
      break;
    case 4:
      carryAway(script, eatSmallDish, nullptr);
      break;
    default:
      // The fifth stage speaks at its start, because stageEaten() goes straight to finishParty()
      // for it and plays no stage voice. It eats a dish from the table, the one served by slot 4.
      playEffect(kStageVoices[1], false);
      bite(script, sideDishes[3], {444, 588}, 0.5, 0.5, 0.1, 0.75);
      break;
  }
  script.call([this, stage] { stageEaten(stage); });
  runAction(script.build());
}

void GamePlaySceneEat::stageEaten(int stage) {
  // Has to come before the voice is looked up: kStageVoices holds four entries, for stages 1 to 4,
  // and stage 5 would read past its end.
  if (stage == kEatStages) {
    finishParty();
    return;
  }
  playEffect(kStageVoices[stage - 1], false);
  stageProgress.cue();
  eatStage = stage + 1;
  scaleUpDown(eatButton, kSlowPulse, 1.1f, 1.0f);
}

void GamePlaySceneEat::finishParty() {
  playEffect("sounds/eat/side-orders/at-last.mp3", false);
  stageProgress.cue();
  playEffect(description().closingLine, false);
  playEffect("sounds/congratulation2.mp3", false);
  // eatStage is still 0 from eat(), so the eat button stays dead and the shaking next button shows
  // the way on.
  shakeNode(toolbar.nextButton, 7, 0, 0.3f);
}

// Next takes the party's photo: everything that is not the party goes from the picture.
void GamePlaySceneEat::eventHandler(engine::MenuItem* sender) {
  if (sender != toolbar.nextButton) {
    StepScene::eventHandler(sender);
    return;
  }
  // Ends the scripts running on the scene, so none of them changes the picture once it has been
  // arranged.
  stopAllActions();
  // Has to come before the effects below, or it would silence them as well.
  stopAllEffect();
  // Keeps a second press from asking for another capture while the first is under way.
  sender->setEnabled(false);
  playEffect("sounds/selection.mp3", false);
  removeAllListeners();
  playEffect("sounds/camera.mp3", false);
  playEffect("sounds/completion.mp3", false);
  playEffect("sounds/apply-on-completion-popup.mp3", false);
  hideForPhoto();
  // The capture reports back through a callback, by which time the scene may be gone. The weak
  // handle then gives null and the result is dropped.
  engine::WeakHandle<GamePlaySceneEat> self = this;
  engine::SceneManager::instance().captureScreen(
      [self](bool succeeded, const std::string& path) {
        if (GamePlaySceneEat* scene = self.get()) scene->onScreenShot(succeeded, path);
      },
      GamePlaySceneSnapShot::kPhotoFile);
  toolbar.nextButton->stopAllActions();
  toolbar.squashNext();
}

void GamePlaySceneEat::hideForPhoto() {
  // onScreenShot() shows the toolbar again; the other things hidden here stay hidden, as the scene
  // is left in either case.
  toolbar.toolbarMenu->setVisible(false);
  sideOrderPanel->setVisible(false);
  eatButton->setVisible(false);
  // Both characters look into the camera with their eyes open.
  for (const char* eye : {"eyeCloseRight", "eyeCloseLeft"}) {
    if (cook.cookFigure) {
      if (engine::Node* closed =
              engine::findNodeByNamePath(cook.cookFigure, {"mainBodyBone", "headBone", eye}))
        closed->setOpacity(0);
    }
  }
  for (const char* eye : {"Sprite_3", "Sprite_4"}) {
    if (engine::Node* closed = room.guest.find({"mainBone", "headBone", eye}))
      closed->setOpacity(0);
  }
  // Orders already shrunk to nothing are hidden too, so this holds at whatever point of the step
  // next is pressed.
  for (ToolSlot& order : toolSlots) order.sprite()->setVisible(false);
  photoFrame->setVisible(true);
}

// The photo scene shows the capture; without one there is nothing to show, and the
// listeners are gone, so the step map takes the player on rather than leave them stuck.
void GamePlaySceneEat::onScreenShot(bool succeeded, const std::string&) {
  toolbar.toolbarMenu->setVisible(true);
  if (succeeded) {
    leaveScene(GamePlaySceneSnapShot::kClassName);
    return;
  }
  engine::logMessage(engine::LogPriority::Error, "eat", "no photo of the party was taken");
  leaveScene(GamePlaySceneSelection::kClassName);
}
