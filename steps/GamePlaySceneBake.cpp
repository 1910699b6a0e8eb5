/*
 * Builds the baking stage with most props shrunk, transparent or hidden, and turns touches into
 * steps. A tap on the pan, bowl or oven button goes through tapStage, a tool dragged to the hint
 * hand goes through drop, and a pick from a list arrives in applyChoice. The three MayBeTapped
 * flags and each tool's mayBePicked decide what reacts at a given moment, so the order of the
 * recipe depends on them.
 */
#include "steps/GamePlaySceneBake.h"

#include <string>
#include "app/PlacedSprite.h"

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "steps/KitchenCounter.h"

namespace {

constexpr engine::Vec2 btnPos4[] = {{62, 762}, {72, 604}};

// The two list buttons stand at the same points as the tool slots above, (62, 762) and (72, 604).
// That is why setUpToolbar keeps them disabled and at scale 0 while the tools are in use.
constexpr StepSceneDescription::ListKind kLists[] = {
    {GamePlaySceneBake::kColourList,
     "bake/baking bowl/grid/1.png",
     {62, 762},
     "bake/baking bowl/grid/%i.png",
     "sounds/bake/speaking/nice-colour.mp3"},
    {GamePlaySceneBake::kStickerList,
     "bake/sticker-btn.png",
     {72, 604},
     "bake/sticker/grid/%i.png",
     "sounds/bake/speaking/stickers.mp3"},
};

constexpr int kHeldZ = 3;
// Shared by the cake tin and the three mould layers, so that they line up as one object.
constexpr engine::Vec2 kMouldPlace{456, 212};
constexpr engine::Vec2 kDoorPlace{175.5f, 560};

}  // namespace

const StepSceneDescription GamePlaySceneBake::kDescription{
    .className = kClassName,
    .toolFolder = "bake/buttons/",
    .toolSlots = btnPos4,
    .listKinds = kLists,
    .bookFile = "completionBook.csb",
    .bookAnimation = "completionAnim",
    .closingLine = "sounds/lastPopups/3.mp3",
    .startVoice = "bake/speaking/start.mp3",
    .idlePromptA = "sounds/packing/1.mp3",
    .idlePromptB = "sounds/packing/0.mp3",
    .soundButtons = {160, 60},
    .nextScene = StepSceneNames::kStrawberry,
    .hintHand = {333.3f, 216},
    // Over the chosen mould (z 5) and sticker (z 6), which would otherwise cover the book.
    .completionZ = 7,
    .bookBoardChild = "bg",
    .bookBoardImage = "bake/board/bg.png",
};

// The lists wait, shrunk away, until the cake is baked.
void GamePlaySceneBake::setUpToolbar() {
  colourListButton = toolbar.listButton(kColourList);
  stickerListButton = toolbar.listButton(kStickerList);
  // Both settings have to be undone before a list can be used.
  for (engine::MenuItemImage* button : {colourListButton, stickerListButton}) {
    button->setEnabled(false);
    button->setScale(0);
  }
}

void GamePlaySceneBake::addBackdrop() {
  KitchenCounter::addWall(this);
}

void GamePlaySceneBake::addProps() {
  KitchenCounter::addCounter(this);
  addSprite(this, "bake/stand 2.png", {78, 626});
  oven = addSprite(this, "bake/maicrowavw.png", {326, 566});
  ovenButton = addSprite(this, "bake/maicrowavw-btn.png", {464, 624});
  ovenLight = addSprite(this, "bake/maicrowavw-on-light.png", {313, 574});
  ovenLight->setOpacity(0);
  ovenDoor = addSprite(this, "bake/maicrowavw-glass-door.png", kDoorPlace);
  // Anchored at the middle of its left edge, so the door turns about that edge like a hinge.
  ovenDoor->setAnchorPoint({0, 0.5f});
  // The door seen shut from inside, over the cake while it bakes.
  ovenDoorClosed = addSprite(this, "bake/maicrowavw-glass-door.png", kDoorPlace, 10);
  ovenDoorClosed->setAnchorPoint({0, 0.5f});
  ovenDoorClosed->setVisible(false);
  // Half a turn about the left edge lays this door to the left of x 175.5 instead of across the
  // oven.
  ovenDoorClosed->setRotation3D({0, -180, 0});
  chocolateBowl = addSprite(this, "bake/0.png", {148, 192});
  chocolateBowl->setOpacity(0);
  bowlChocolate = addSprite(this, "mixing/choclateBakingAnim/3.png", {144, 224});
  bowlChocolate->setScale(0);
  cakeTin = addSprite(this, "bake/bowl-cake.png", kMouldPlace);
  changeTexture(cakeTin, "bake/befor-baking on table.png");
  cakeTin->setScale(0);
  mouldBack = addSprite(this, "bake/baking bowl/6.png", kMouldPlace, 1);
  mouldBack->setOpacity(0);
  mouldFront = addSprite(this, "bake/baking bowl/f6.png", kMouldPlace);
  mouldFront->setOpacity(0);
  mouldFrontTop = addSprite(this, "bake/baking bowl/f6.png", kMouldPlace, 3);
  mouldFrontTop->setOpacity(0);
  sticker = addSprite(this, "bake/sticker/1.png", {268, 162}, 5);
  sticker->setOpacity(0);
  // Waits to the right, at x 882, and ignores taps while panMayBeTapped is false.
  pan = addSprite(this, "mixing/fripan.png", {882, 352});
  panChocolate = engine::Sprite::create("mixing/choclateBakingAnim/3.png");
  // In the pan's own space, since the chocolate is its child and travels with it.
  panChocolate->setPosition(7, 75);
  panChocolate->setAnchorPoint({0, 0.5f});
  pan->addChild(panChocolate, 0);
}

void GamePlaySceneBake::touchDown(engine::Vec2 point) {
  // The stage goes first, so a touch that advances the recipe cannot also pick up a tool lying
  // beneath it.
  if (tapStage(point)) return;
  for (ToolSlot& picked : toolSlots) {
    if (!picked.isTouched(point)) continue;
    pickTool(picked, "sounds/tick-sound.mp3", bakeHand());
    // Lifts the tool above the props with a lower z while it is carried.
    reorderChild(picked.sprite(), kHeldZ);
    return;
  }
}

// The pan, the bowl and the oven button are tapped where they stand.
bool GamePlaySceneBake::tapStage(engine::Vec2 point) {
  // Checks the flag before the position, then clears it before the step begins, so a second tap
  // cannot start the same step again. Stopping the node's actions keeps an animation still running
  // on it from interfering with the step.
  const auto tapped = [point](bool& mayBeTapped, engine::Sprite* node) {
    if (!mayBeTapped || !node->boundingBox().containsPoint(point)) return false;
    mayBeTapped = false;
    node->stopAllActions();
    return true;
  };
  // The first match wins: where two props overlap, a closed flag lets the tap through to the next
  // one in this order.
  if (tapped(panMayBeTapped, pan)) {
    pourFromPan();
  } else if (tapped(bowlMayBeTapped, chocolateBowl)) {
    pourBatter();
  } else if (tapped(ovenButtonMayBeTapped, ovenButton)) {
    bake();
  } else {
    return false;
  }
  return true;
}

void GamePlaySceneBake::touchMove(engine::Vec2 point) {
  for (ToolSlot& held : toolSlots) {
    if (!held.held) continue;
    held.follow(point);
    // The tool drops as soon as it meets the hand, without waiting for the finger to lift. Since
    // drop clears held, the later touchUp does not send the tool back to its slot.
    if (held.meets(bakeHand()->boundingBox())) drop(held);
    return;
  }
}

void GamePlaySceneBake::touchUp(engine::Vec2) {
  for (ToolSlot& held : toolSlots) {
    if (held.held) returnToolToSlot(held, bakeHand(), 0);
  }
}

void GamePlaySceneBake::drop(ToolSlot& tool) {
  playEffect("sounds/bake/applying-items.mp3", false);
  bakeHand()->setVisible(false);
  tool.sprite()->setVisible(false);
  tool.mayBePicked = false;
  tool.held = false;
  // Compares addresses, so the argument must be the element of toolSlots itself; a copy of the
  // bowl would be taken for the mould.
  if (&tool == &bowlTool()) {
    setOutBowl();
  } else {
    setOutMould();
  }
}

// Colours and stickers may change as often as the player likes; the first sticker ends it.
void GamePlaySceneBake::applyChoice(int kind, int choice) {
  if (kind == kColourList) {
    playEffect("sounds/bake/applying-items.mp3", false);
    // Back at 0, cake at 3 and front at 5 make the cake stand inside the mould, with the sticker
    // at 6 still above it. Choice 4 shows "f4.png" on the front.
    reorderChild(mouldBack, 0);
    reorderChild(cakeTin, 3);
    cakeTin->setVisible(true);
    reorderChild(mouldFront, 5);
    mouldFront->setVisible(true);
    changeTexture(mouldFront, "bake/baking bowl/f" + std::to_string(choice) + ".png");
  } else if (kind == kStickerList) {
    playEffect("sounds/bake/at-last.mp3", false);
    sticker->setOpacity(255);
    changeTexture(sticker, "bake/sticker/" + std::to_string(choice) + ".png");
    reorderChild(sticker, 6);
    // Later stickers still change the picture, but the flag, set before the call, keeps
    // stepCompletion from running twice.
    if (!completionDone) {
      completionDone = true;
      stepCompletion();
    }
  }
}
