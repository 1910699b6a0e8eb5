/*
 * Lays out the scene where the cook gets ready and turns touches and list choices into progress.
 * touchDown() picks up the tool whose turn it is, touchMove() carries it and starts its stage on
 * contact, and touchUp() sends it back when it is let go too early. The tools' held flags link the
 * three handlers, and a stage that clears its flag ends the drag. Both list buttons start
 * disabled: the cap list opens after the sewing, the apron list after the first choice. The first
 * apron then completes the step.
 */
#include "steps/GamePlaySceneClean.h"

#include "app/StoppedParticle.h"
#include "common/StoredKeys.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

// The index is the tool's number: 0 pump, 1 shower, 2 needle, as pumpTool(), showerTool() and
// needleTool() read them.
constexpr engine::Vec2 btnPos1[] = {{66, 710}, {66, 608}, {60, 476}};

constexpr const char* kListVoice = "sounds/clean/speaking/apparn.mp3";
// The leading 1 and 2 have to agree with kCapList and kApronList below, which setUpToolbar() and
// applyChoice() use to tell the lists apart.
constexpr StepSceneDescription::ListKind kLists[] = {
    {1, "cleaning/buttons/3.png", {64, 364}, "cleaning/caps/caps in grid/%i.png", kListVoice},
    {2, "cleaning/buttons/4.png", {62, 258}, "cleaning/aprens/apren in grid/%i.png", kListVoice},
};
constexpr int kCapList = 1;
constexpr int kApronList = 2;

struct StitchPiece {
  const char* image;
  engine::Vec2 position;
};
// The order matters, because the stages address the pieces by index: 0 and 1 appear when the
// needle is placed, 2 and 3 with the first stitch, 4 and 5 with the second. addStitchPieces()
// reads one entry for each place in stitchPieces, so the table needs all six.
constexpr StitchPiece kStitchPieces[] = {
    {"cleaning/button-ring-1.png", {326, 442}}, {"cleaning/button.png", {343.3f, 448}},
    {"cleaning/therd.png", {343, 452.5f}},      {"cleaning/therd-1.png", {347, 448}},
    {"cleaning/therd-1.png", {338.5f, 446.5f}}, {"cleaning/therd.png", {343.5f, 442.5f}},
};

}  // namespace

const StepSceneDescription GamePlaySceneClean::kDescription{
    .className = kClassName,
    .toolFolder = "cleaning/buttons/",
    .toolSlots = btnPos1,
    .listKinds = kLists,
    .bookFile = "completionBook.csb",
    .bookAnimation = "completionAnim",
    .closingLine = "sounds/lastPopups/0.mp3",
    .startVoice = nullptr,
    .idlePromptA = "sounds/packing/6.mp3",
    .idlePromptB = "sounds/packing/5.mp3",
    .soundButtons = {76, 140},
    .nextScene = StepSceneNames::kCakeMix,
    .hintHand = {333.3f, 516},
    .cookZ = 1,
};

// Entering the first step forgets the cap and apron chosen on an earlier visit.
void GamePlaySceneClean::startFresh() {
  StoredKeys::kCap.write(0);
  StoredKeys::kUpper.write(0);
}

void GamePlaySceneClean::setUpToolbar() {
  capListButton = toolbar.listButton(kCapList);
  apronListButton = toolbar.listButton(kApronList);
  // Both wait for their turn: sewn() enables the cap list, and the first choice in applyChoice()
  // enables the apron list.
  capListButton->setEnabled(false);
  apronListButton->setEnabled(false);
}

void GamePlaySceneClean::addBackdrop() {
  engine::Sprite* room = engine::Sprite::create("cleaning/bg-1.png");
  room->setPosition(320, 480);
  addChild(room, 0);
  addBuddy();
  pumpMachine = engine::Sprite::create("cleaning/pump/0.png");
  pumpMachine->setPosition(471, 658);
  // Anchored at the middle of its lower edge, so the squashing in startPumping() leaves the foot
  // of the machine where it stands.
  pumpMachine->setAnchorPoint({0.5f, 0});
  pumpMachine->setVisible(false);
  addChild(pumpMachine, 0);
  engine::Sprite* rack = engine::Sprite::create("cleaning/btn-grid.png");
  rack->setPosition(72, 511);
  addChild(rack, 0);
}

void GamePlaySceneClean::addBuddy() {
  buddyFigure = engine::SceneFileLoader::createNode("Skeleton.csb");
  // Without the figure the scene goes on: the timeline stays null and no eyes are registered for
  // touches.
  if (!buddyFigure) return;
  buddyFigure->setPosition(530, 380);
  buddyFigure->setAnchorPoint({0, 0});
  buddyFigure->setScale(0.25f);
  addChild(buddyFigure, 0);
  buddyTimeline = engine::SceneFileLoader::createTimeline("Skeleton.csb");
  if (buddyTimeline) {
    buddyFigure->runAction(buddyTimeline);
    buddyTimeline->play("mainMenu", true);
    buddyTimeline->play("nickAnim", true);
  }
  buddyEyeLens.find(buddyFigure, EyeLens::Rig::Child);
  touchRouting.addEyes(&buddyEyeLens);
}

void GamePlaySceneClean::addProps() {
  addStitchPieces();
  // A second hint hand for the pump, since the frame's own one already marks the stitch.
  capTarget = makeHintHand({318, 870});
  findDirt();
  if (engine::Sprite* cap = cook.capSlot) {
    // Frame 0 comes from the same folder that startPumping() animates on this slot, so the cap is
    // shown unfilled until the pump reaches it.
    changeTexture(cap, "cleaning/cap air filling animation/0.png");
    cap->setVisible(true);
  }
  dressBurst = addStoppedParticle(this, "Effects/dressExp.plist", {320, 480}, 5);
}

void GamePlaySceneClean::addStitchPieces() {
  for (size_t i = 0; i < stitchPieces.size(); ++i) {
    engine::Sprite* piece = engine::Sprite::create(kStitchPieces[i].image);
    piece->setPosition(kStitchPieces[i].position);
    // Scale 0 keeps the pieces in place but unseen; scaleAll() grows them during the sewing and
    // shrinks them again in sewn().
    piece->setScale(0);
    addChild(piece, 1);
    stitchPieces[i] = piece;
  }
}

void GamePlaySceneClean::findDirt() {
  engine::Node* rig = cook.cookFigure;
  if (!rig) return;
  // Entry 0 is the gauge: spray() reads its opacity to decide when the cook is clean, while the
  // other three just follow it.
  dirtSpots = {engine::findNodeByNamePath(rig, {"mainBodyBone", "headBone", "dirt1"}),
               engine::findNodeByNamePath(rig, {"mainBodyBone", "headBone", "dirt2"}),
               engine::findNodeByNamePath(rig, {"mainBodyBone", "dirt3"}),
               engine::findNodeByNamePath(rig, {"mainBodyBone", "dirt4"})};
  for (engine::Node* spot : dirtSpots) {
    if (!spot) continue;
    spot->setVisible(true);
    // Full opacity is the starting point of the count in spray(), which runs from 255 down to
    // kCleanOpacity.
    spot->setOpacity(255);
  }
}

// Tools are tried in the order they are used; only the pulsing one reacts.
void GamePlaySceneClean::touchDown(engine::Vec2 point) {
  if (pumpTool().isTouched(point)) {
    pickTool(pumpTool(), "sounds/clean/speaking/fill the cap.mp3", capTarget);
  } else if (showerTool().isTouched(point)) {
    pickShower();
  } else if (needleTool().isTouched(point)) {
    pickTool(needleTool(), "sounds/clean/speaking/stitching.mp3", stitchTarget());
    // The needle gets its carried image at index 2, its own slot, so the swap does not make it
    // jump before the first move.
    needleTool().replaceBy("cleaning/niddle.png", btnPos1[2], kToolZ);
  } else if ((firstStitchMayBeMade || secondStitchMayBeMade) &&
             needleTool().sprite()->boundingBox().containsPoint(point)) {
    // The flag goes in by value and tells the first stitch from the second. stitch() clears both
    // flags at its start, so it could not read them there afterwards.
    stitch(firstStitchMayBeMade);
  }
}

void GamePlaySceneClean::touchMove(engine::Vec2 point) {
  if (pumpTool().held) {
    pumpTool().follow(point);
    // The cap slot sits inside the cook's rig, so its rectangle is worked out through the cook
    // instead of taken from its own box. Once startPumping() clears held, further moves of the
    // same drag do nothing.
    if (pumpTool().meets(getChildRect(cook.cookFigure, cook.capSlot))) startPumping();
  } else if (showerTool().held) {
    showerTool().follow(point);
    // Unlike the other two contacts this one repeats: each move that still meets the cook fades
    // the dirt a step, until washed() clears held.
    if (cook.cookFigure && showerTool().meets(cook.cookFigure->boundingBox())) spray();
  } else if (needleTool().held) {
    needleTool().follow(point);
    if (needleTool().meets(stitchTarget()->boundingBox())) placeNeedle();
  }
}

void GamePlaySceneClean::touchUp(engine::Vec2) {
  if (pumpTool().held) {
    playEffect("sounds/tick-sound.mp3", false);
    capTarget->setVisible(false);
    pumpTool().held = false;
    slidePumpHome();
    pumpTool().pulse();
    playEffect("sounds/packing/0.mp3", false);
  } else if (showerTool().held) {
    dropShower();
  } else if (needleTool().held) {
    returnToolToSlot(needleTool(), stitchTarget());
  }
}

// Choosing a cap opens the apron list; the first apron completes the step.
void GamePlaySceneClean::applyChoice(int kind, int choice) {
  // The apron button is disabled until this runs, so the choice that unlocks it is a cap. The flag
  // keeps later choices from making the button bounce again.
  if (apronListLocked) {
    apronListLocked = false;
    apronListButton->setEnabled(true);
    scaleUpDown(apronListButton, 0.15f, 1.1f, 1.0f);
  }
  if (kind == kCapList) {
    playEffect("sounds/apply-on-completion-popup.mp3", false);
    playEffect("sounds/completion.mp3", false);
    cook.wearCap(choice);
    StoredKeys::kCap.write(choice);
    burstDress({324, 824});
  } else if (kind == kApronList) {
    playEffect("sounds/completion.mp3", false);
    // The player may go on trying aprons: each one is worn and stored, but the step completes
    // once.
    if (!completionDone) {
      completionDone = true;
      stepCompletion();
    }
    cook.wearApron(choice);
    StoredKeys::kUpper.write(choice);
    const engine::Size apron = cook.apronSlot ? cook.apronSlot->contentSize() : engine::Size();
    // Half the apron's size gives its middle, shifted 50 to the right: an apron of 200 by 120 puts
    // the burst at {150, 60}.
    burstDress({apron.width * 0.5f + 50, apron.height * 0.5f});
  }
}

void GamePlaySceneClean::burstDress(engine::Vec2 position) {
  if (!dressBurst) return;
  dressBurst->setPosition(position);
  // One particle system serves both caps and aprons; it is moved first and then restarted at the
  // new place.
  dressBurst->resetSystem();
}
