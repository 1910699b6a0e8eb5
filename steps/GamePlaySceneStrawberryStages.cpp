/*
 * Plays the strawberry step from touches. touchDown picks a tool, touchMove drags it until it
 * meets the hint hand, and drop hides it and starts the stage's own method, mostly after a short
 * delay; that method readies the next tool. The order is board, three strawberries, knife, cream,
 * plate and blender, where the knife's cuts and the plate are taps instead of drags. What may be
 * touched next is held in the tools' mayBePicked, the knife's cutReady() and plateReady, so each
 * stage must set its successor or play stops there.
 */
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneStrawberry.h"

namespace {

// Two stops are enough for three cuts: cut 1 leads to the first, cut 2 to the second, and cut 3
// ends the cutting.
constexpr engine::Vec2 kKnifeStops[] = {{280, 193.33f}, {340, 194.5f}};
constexpr int kHeldZ = 3;
constexpr int kHomeZ = 0;
constexpr double kFollowUp = 0.5;
constexpr engine::Vec2 kBoardAfterUse{70, 709};
constexpr engine::Vec2 kKnifeOnBoard{170.67f, 186};
constexpr int kKnifeZ = 4;
constexpr engine::Vec2 kKnifeAfterUse{69, 389};
constexpr engine::Vec2 kPlateBeside{56, 214};
constexpr engine::Vec2 kPlateOverCream{316, 218};
constexpr int kPlateZ = 5;
constexpr engine::Vec2 kHandOverCream{333.3f, 330};
constexpr engine::Vec2 kBlenderBeside{512, 304};
constexpr engine::Vec2 kBlenderInCream{276, 306};
constexpr int kBlenderZ = 1;
constexpr engine::Vec2 kBlenderAfterUse{572, 536};

}  // namespace

// Tried in the order they are used; only the one the stage waits for reacts.
void GamePlaySceneStrawberry::touchDown(engine::Vec2 point) {
  if (boardTool().isTouched(point)) {
    pickTool(boardTool(), "sounds/strawberry/speaking/tray.mp3", hintHand);
  } else if (berryTool().isTouched(point)) {
    pickBerry();
  } else if (knifeTool().isTouched(point)) {
    pickTool(knifeTool(), "sounds/strawberry/speaking/cuting.mp3", hintHand);
  } else if (knife.cutReady()) {
    // The first cut clicks with its chop, the later ones as they are tapped.
    if (knife.tap(point) && knife.cutsMade() > 1) playEffect("sounds/sel_2.mp3", false);
  } else if (creamTool().isTouched(point)) {
    pickTool(creamTool(), "sounds/strawberry/applying-every-thing.mp3", hintHand);
  } else if (plateReady && cutPlate->boundingBox().containsPoint(point)) {
    slidePlateIn();
  } else if (blenderTool().isTouched(point)) {
    pickTool(blenderTool(), "sounds/cakeMix/speaking/mix-carefully.mp3", hintHand);
    // The hand's box is also the drop target, so moving the hand makes the blender land over the
    // cream.
    hintHand->setPosition(kHandOverCream);
  }
  // A held tool is drawn on layer 3, over the cream on 2.
  if (ToolSlot* tool = heldTool()) reorderChild(tool->sprite(), kHeldZ);
}

void GamePlaySceneStrawberry::pickBerry() {
  pickTool(berryTool(), "sounds/strawberry/speaking/when-pick-strawbery.mp3", hintHand);
  // The dragged picture is that of the strawberry about to be placed; with pendingBerry at 1 it is
  // the second one.
  berryTool().replaceBy(berryImage(pendingBerry), berryTool().slotPosition(), kHomeZ);
}

ToolSlot* GamePlaySceneStrawberry::heldTool() {
  for (ToolSlot& tool : toolSlots)
    if (tool.held) return &tool;
  return nullptr;
}

// A drop counts as soon as the tool touches the hand; no lift is needed.
void GamePlaySceneStrawberry::touchMove(engine::Vec2 point) {
  ToolSlot* tool = heldTool();
  if (!tool) return;
  tool->follow(point);
  if (tool == &boardTool()) playEffect("sounds/tick-sound.mp3", false);
  if (tool->meets(hintHand->boundingBox())) drop(*tool);
}

void GamePlaySceneStrawberry::touchUp(engine::Vec2) {
  // drop() clears held, so lifting the finger after a successful drop finds no tool and sends
  // nothing back.
  if (ToolSlot* tool = heldTool()) returnToolToSlot(*tool, hintHand, kHomeZ);
}

void GamePlaySceneStrawberry::drop(ToolSlot& tool) {
  // The board already ticks on each move, including the one that led here.
  if (&tool != &boardTool()) playEffect("sounds/tick-sound.mp3", false);
  hintHand->setVisible(false);
  tool.sprite()->setVisible(false);
  tool.mayBePicked = false;
  // Clearing held keeps further moves of the same touch from dropping the tool twice.
  tool.held = false;
  if (&tool == &boardTool()) {
    cuttingBoard->setOpacity(255);
    after(kFollowUp, [this] { placeBoard(); });
  } else if (&tool == &berryTool()) {
    // The first drop shows strawberry 0 and leaves pendingBerry at 1; the third leaves it at 3,
    // equal to kBerries, which placeBerry reads as the end of the stage.
    berriesOnBoard[pendingBerry++]->setOpacity(255);
    after(kFollowUp, [this] { placeBerry(); });
  } else if (&tool == &knifeTool()) {
    after(kFollowUp, [this] { layKnife(); });
  } else if (&tool == &creamTool()) {
    creamBowl->setOpacity(255);
    cream->setOpacity(255);
    after(kFollowUp, [this] { pourCream(); });
  } else {
    // With the other four tools ruled out, this is the blender, which has its own waits and needs
    // no follow-up delay.
    blend();
  }
}

void GamePlaySceneStrawberry::placeBoard() {
  stageProgress.cue();
  boardTool().replaceBy("mixing/buttons/0.png", kBoardAfterUse, kHomeZ);
  berryTool().mayBePicked = true;
  berryTool().pulse();
}

// The spare picture stays in the slot once the last strawberry is on the board.
void GamePlaySceneStrawberry::placeBerry() {
  if (pendingBerry == kBerries) {
    stageProgress.finish(knifeTool());
    return;
  }
  berryTool().returnToSlot(kHomeZ, false);
  stageProgress.finish(berryTool());
}

// From here the knife answers to taps through KnifeCut, not to dragging.
void GamePlaySceneStrawberry::layKnife() {
  stageProgress.cue();
  knife.layOnBoard(knifeTool(), kKnifeOnBoard, kKnifeZ);
}

void GamePlaySceneStrawberry::chop(int cut) {
  KnifeCut::chopFruit(cut, "sounds/strawberry/knife-sound.mp3", knifeTool().sprite());
}

// The knife waits at the next cut's place; after the last it is done.
void GamePlaySceneStrawberry::cutDone(int cut) {
  if (cut == KnifeCut::kCuts) {
    plateTheCut();
    return;
  }
  // KnifeCut starts the knife's pulse after this method returns, so the knife already lies at its
  // new place when it invites the next tap.
  knifeTool().sprite()->setPosition(kKnifeStops[cut - 1]);
  stageProgress.cue();
}

void GamePlaySceneStrawberry::revealCut(int cut) {
  // Cut 2 hides strawberry 1 and shows pieces 2 and 3.
  const int berry = cut - 1;
  berriesOnBoard[berry]->setOpacity(0);
  pieces[2 * berry]->setOpacity(255);
  pieces[2 * berry + 1]->setOpacity(255);
}

// The board slides off and the cut strawberries wait on their plate beside the bowl.
void GamePlaySceneStrawberry::plateTheCut() {
  knifeTool().replaceBy("mixing/buttons/2.png", kKnifeAfterUse, kHomeZ);
  cuttingBoard->runAction(
      engine::Spawn::create({engine::ScaleTo::create(0.15, 0.5f),
                             engine::MoveTo::create(0.5, {800, cuttingBoard->positionY()})}));
  cutPlate->setOpacity(255);
  // The loose pieces go as the plate's picture of cut strawberries appears in their stead.
  for (engine::Sprite* piece : pieces) piece->setOpacity(0);
  cutPlate->runAction(engine::Spawn::create(
      {engine::MoveTo::create(0.5, kPlateBeside), engine::RotateBy::create(0.5, 360)}));
  stageProgress.finish(creamTool());
}

void GamePlaySceneStrawberry::pourCream() {
  creamTool().returnToSlot(kHomeZ, false);
  // Opens the plate's branch in touchDown; the pulse below shows the player where to tap.
  plateReady = true;
  scaleUpDown(cutPlate, 0.3f, 1.1f, 1.0f);
  stageProgress.cue();
}

void GamePlaySceneStrawberry::slidePlateIn() {
  playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/strawberry/applying-every-thing.mp3", false);
  hintHand->setVisible(false);
  // Cleared at once so that a second tap cannot start another slide.
  plateReady = false;
  // Ends the pulse before the plate is moved.
  cutPlate->stopAllActions();
  // The plate has to pass over the cream on layer 2, so it is lifted from 0 to 5.
  reorderChild(cutPlate, kPlateZ);
  runAction(engine::SequenceBuilder()
                .wait(0.25)
                .run(cutPlate,
                     [] {
                       return engine::EaseCubicActionInOut::create(
                           engine::MoveTo::create(1.0, kPlateOverCream));
                     })
                .wait(1.0)
                .run(fruitBowl,
                     [this] {
                       return engine::EaseCubicActionInOut::create(
                           engine::MoveTo::create(0.5, {-316, fruitBowl->positionY()}));
                     })
                .call([this] { stageProgress.finish(blenderTool()); })
                .build());
}

// The blender appears after 0.5 s, whipping starts at 1 s and finishCream runs at 6 s.
void GamePlaySceneStrawberry::blend() {
  runAction(engine::SequenceBuilder()
                .wait(0.5)
                .call([this] {
                  blenderTool().replaceBy("strawberry/blender-machine-1.png", kBlenderBeside,
                                          kBlenderZ);
                })
                .wait(0.5)
                .call([this] { whip(); })
                .wait(5.0)
                .call([this] { finishCream(); })
                .build());
}

// Four strokes of the blender turn the cream pink; the plate is emptied into it at once.
void GamePlaySceneStrawberry::whip() {
  // Each repeat is 0.5 s in and 0.5 s out, so four take 4 s and end before finishCream, which
  // comes 5 s after the start.
  blenderTool().sprite()->runAction(
      engine::Repeat::create(engine::SequenceBuilder()
                                 .then(engine::MoveTo::create(0.5, kBlenderInCream))
                                 .then(engine::MoveTo::create(0.5, kBlenderBeside))
                                 .build(),
                             4));
  // The grinder sound loops until finishCream stops the effects.
  playEffect("sounds/cakeMix/grander.mp3", true);
  shakeNode(cutPlate, 7.0f, 5.0f, 0.03f);
  playAnimation(cream, 6, "strawberry/mixingAnim/", 0.7f, 1, false);
  // The plate shakes for one second, then its shaking is stopped and it is hidden.
  after(1.0f, [this] {
    cutPlate->stopAllActions();
    cutPlate->setVisible(false);
    cream->setOpacity(255);
  });
}

void GamePlaySceneStrawberry::finishCream() {
  // Must come before the closing voice below, which it would otherwise silence along with the
  // grinder.
  stopAllEffect();
  stageProgress.cue();
  cutPlate->stopAllActions();
  cutPlate->setVisible(false);
  blenderTool().sprite()->stopAllActions();
  playEffect("sounds/strawberry/at-last.mp3", false);
  blenderTool().replaceBy("cakeMix/buttons/5.png", kBlenderAfterUse, kHomeZ);
  stepCompletion();
}
