/*
 * Sets the table for melting chocolate and turns touches into tool moves. The props are all placed
 * at the start, the later ones hidden, so that the stages need only reveal or move them. A touch
 * goes first to whatever can be tapped on the stage, then to the tool slots. A carried tool is
 * handed to drop() the moment it meets the hint hand, without waiting for the finger to lift. Two
 * flags, opened and closed by the stages, decide when the knob and the cut chocolate answer.
 */
#include "steps/GamePlaySceneMixing.h"

#include "app/PlacedSprite.h"
#include "engine/scene/Sprite.h"
#include "steps/KitchenCounter.h"

namespace {

// Indexed by Tool, so btnPos3[kChocolate] is {72, 559}; reordering the enum means reordering these
// too.
constexpr engine::Vec2 btnPos3[] = {{70, 709},  {72, 559},  {69, 389},
                                    {578, 712}, {573, 567}, {578, 412}};

constexpr int kHeldZ = 3;
// Keeps the water and the melted chocolate above the working tools at 4.
constexpr int kAboveAllZ = 6;

struct ToolVoice {
  GamePlaySceneMixing::Tool tool;
  const char* voice;
};
// Both picking and dragging walk this table, so a tool without an entry could be neither lifted
// nor moved.
constexpr ToolVoice kVoices[] = {
    {GamePlaySceneMixing::kTray, "sounds/mix/speaking/tray.mp3"},
    {GamePlaySceneMixing::kChocolate, "sounds/mix/speaking/pick-choclate.mp3"},
    {GamePlaySceneMixing::kKnife, "sounds/mix/speaking/cut-it.mp3"},
    {GamePlaySceneMixing::kStove, "sounds/mix/speaking/stove.mp3"},
    {GamePlaySceneMixing::kJug, "sounds/mix/speaking/water.mp3"},
    {GamePlaySceneMixing::kSpoon, "sounds/mix/speaking/when-mixing.mp3"},
};

constexpr engine::Vec2 kPiecePositions[] = {{277.3f, 219.3f}, {293.3f, 243.3f}, {311.3f, 254.7f}};

}  // namespace

const StepSceneDescription GamePlaySceneMixing::kDescription{
    .className = kClassName,
    .toolFolder = "mixing/buttons/",
    .toolSlots = btnPos3,
    .listKinds = {},
    .bookFile = "completionBook6.csb",
    .bookAnimation = "completionAnim6",
    .closingLine = "sounds/lastPopups/2.mp3",
    .startVoice = "sounds/mix/speaking/start.mp3",
    .idlePromptA = "sounds/packing/2.mp3",
    .idlePromptB = "sounds/packing/3.mp3",
    .soundButtons = {160, 60},
    .nextScene = StepSceneNames::kBake,
    .hintHand = {333.3f, 216},
    .completionZ = 13,
    .completionSounds = {.afterClosingLine = "sounds/completion.mp3"},
    .bookBoardChild = "bg1_1",
    .bookBoardImage = "mixing/board/bg.png",
};

void GamePlaySceneMixing::addBackdrop() {
  KitchenCounter::addWall(this);
}

void GamePlaySceneMixing::addProps() {
  KitchenCounter::addCounter(this);
  addSprite(this, "cakeMix/btn-stand.png", {320, 496});
  sideBowl = addSprite(this, "mixing/bowl.png", {81, 180});
  stove = addSprite(this, "mixing/stove.png", {314, 172});
  stove->setOpacity(0);
  stoveKnob = addSprite(this, "mixing/stove-on-off-btn.png", {318, 140});
  stoveKnob->setOpacity(0);
  // Waits far to the right until turnKnob() slides it to x 340.
  pan = addSprite(this, "mixing/fripan.png", {820, 310});
  panWater = addSprite(this, "cakeMix/in bowl items/water.png", {312, 298}, kAboveAllZ);
  // Hidden by scale, not opacity: stir() takes the water away by scaling it back to 0.
  panWater->setScale(0);
  meltedChocolate = addSprite(this, "mixing/choclateBakingAnim/3.png", {314, 295}, kAboveAllZ);
  meltedChocolate->setOpacity(0);
  cutChocolate = addSprite(this, "mixing/Chocolate-after-cutting-in-.png", {294, 260});
  cutChocolate->setOpacity(0);
  cuttingBoard = addSprite(this, "mixing/cutting-borad.png", {356, 168});
  cuttingBoard->setOpacity(0);
  boardChocolate = addSprite(this, "mixing/Chocolate cutting ani/1.png", {338, 172});
  boardChocolate->setOpacity(0);
  for (size_t i = 0; i < chocolatePieces.size(); ++i) {
    chocolatePieces[i] = addSprite(this, "mixing/Chocolate cutting ani/10.png", kPiecePositions[i]);
    chocolatePieces[i]->setOpacity(0);
  }
  // The bar's slot never looks empty while the bar is carried.
  addSprite(this, "mixing/buttons/1.png", btnPos3[kChocolate]);
}

void GamePlaySceneMixing::touchDown(engine::Vec2 point) {
  if (tapStage(point)) return;
  for (const ToolVoice& entry : kVoices) {
    ToolSlot& picked = tool(entry.tool);
    if (!picked.isTouched(point)) continue;
    pickTool(picked, entry.voice, workHand());
    if (entry.tool == kChocolate) {
      picked.replaceBy("mixing/Chocolate cutting ani/1.png", btnPos3[kChocolate], kHeldZ);
    } else {
      reorderChild(picked.sprite(), kHeldZ);
    }
    // The hand rises from the description's y of 216 to 330, so the jug must be carried up to the
    // pan at y 310.
    if (entry.tool == kJug) workHand()->setPosition(333.3f, 330);
    return;
  }
}

// The knife, the knob and the cut chocolate are tapped where they lie.
bool GamePlaySceneMixing::tapStage(engine::Vec2 point) {
  if (knife.tap(point)) {
    playEffect("sounds/sel_2.mp3", false);
    return true;
  }
  // The knob has its bounding box even at opacity 0, so only the flag keeps it from answering
  // before it is shown.
  if (knobMayBeTurned && stoveKnob->boundingBox().containsPoint(point)) {
    turnKnob();
    return true;
  }
  if (cutChocolateMayBeTapped && cutChocolate->boundingBox().containsPoint(point)) {
    tipChocolateIn();
    return true;
  }
  return false;
}

void GamePlaySceneMixing::touchMove(engine::Vec2 point) {
  for (const ToolVoice& entry : kVoices) {
    ToolSlot& held = tool(entry.tool);
    if (!held.held) continue;
    held.follow(point);
    // drop() clears held, so the rest of the same drag and the lifting of the finger find nothing
    // to act on.
    if (held.meets(workHand()->boundingBox())) drop(entry.tool);
    return;
  }
}

void GamePlaySceneMixing::touchUp(engine::Vec2) {
  for (ToolSlot& held : toolSlots) {
    if (held.held) returnToolToSlot(held, workHand(), 0);
  }
}

void GamePlaySceneMixing::sendHome(Tool which) {
  tool(which).returnToSlot(0, false);
}
