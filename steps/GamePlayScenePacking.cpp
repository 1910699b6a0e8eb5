/*
 * Builds the packing table and routes its touches. The first half runs on touches alone: the box
 * is dragged to the hint hand, the second slot calls the cake, and a tap on the waiting cake drops
 * it in. The list buttons start shrunk and disabled, and once they are shown each choice arrives
 * in applyChoice(), which flies a preview in and then dresses the box. List kinds count from 1
 * while the tables and arrays count from 0, hence the kind - 1 throughout.
 */
#include "steps/GamePlayScenePacking.h"

#include <string>
#include "app/PlacedSprite.h"

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Sprite.h"

namespace {

// The order is fixed by the accessors: slot 0 is boxTool() and slot 1 is cakeCall().
constexpr engine::Vec2 btnPos8[] = {{68, 814}, {66, 666}};

constexpr StepSceneDescription::ListKind kLists[] = {
    {GamePlayScenePacking::kColourList,
     "packing/buttonsG/0.png",
     {58, 818},
     "packing/colour box/grid/%i.png",
     "sounds/packing/2.mp3"},
    {GamePlayScenePacking::kCardList,
     "packing/buttonsG/1.png",
     {58, 650},
     "packing/card/grid/%i.png",
     "sounds/packing/3.mp3"},
    {GamePlayScenePacking::kRibbonList,
     "packing/buttonsG/2.png",
     {52, 494},
     "packing/ribon/grid/%i.png",
     "sounds/packing/4.mp3"},
};

// What each list dresses on the box: its pictures, where the part lies, the voice on choosing.
struct BoxPart {
  const char* folder;
  engine::Vec2 position;
  const char* voice;
};
// Must stay in the order of the list kinds, colour, card, ribbon, because the kind picks the row.
constexpr BoxPart kBoxParts[] = {
    {"packing/colour box/", {340.5f, 247.5f}, "sounds/packing/5.mp3"},
    {"packing/card/", {418.5f, 226.5f}, "sounds/packing/6.mp3"},
    {"packing/ribon/", {331.5f, 295.5f}, "sounds/packing/6.mp3"},
};
constexpr engine::Vec2 kBoxPlace{324, 278};
constexpr engine::Vec2 kPreviewLanding{420, 200};
// One below the box front, so previews pass behind it and the parts that dress it.
constexpr int kPreviewZ = 8;
constexpr int kBoxFrontZ = 9;

std::string picture(int kind, int choice) {
  // For example, kind 2 with choice 3 gives "packing/card/3.png".
  return kBoxParts[kind - 1].folder + std::to_string(choice) + ".png";
}

}  // namespace

const StepSceneDescription GamePlayScenePacking::kDescription{
    .className = kClassName,
    .toolFolder = "packing/buttons/",
    .toolSlots = btnPos8,
    .listKinds = kLists,
    .bookFile = "completionBook.csb",
    .bookAnimation = "completionAnim",
    .closingLine = "sounds/lastPopups/5.mp3",
    .startVoice = nullptr,
    .idlePromptA = "sounds/packing/4.mp3",
    .idlePromptB = "sounds/packing/3.mp3",
    .soundButtons = {76, 140},
    .nextScene = StepSceneNames::kRoomDeco,
    .hintHand = {333.3f, 216},
    .hintHandZ = 11,
    .pickSound = "sounds/sel_1.mp3",
    .firstToolPulse = 0.3f,
    .coinsZ = 13,
    .basket = {552, 940},
    .completionZ = 13,
    .completionSounds = {.bookCheer = "sounds/congratulation2.mp3", .popupAtClose = false},
    .bookBoardChild = "bg",
    .bookBoardImage = "packing/board/bg.png",
    .exitDialogTakesMenu = true,
};

// The lists come only once the cake is packed; a shrunk button must not answer a tap.
void GamePlayScenePacking::setUpToolbar() {
  for (engine::MenuItemImage* list : toolbar.listButtons) {
    list->setScale(0);
    // showLists() undoes both settings, enabling each button as it starts to grow.
    list->setEnabled(false);
  }
}

void GamePlayScenePacking::addBackdrop() {
  addSprite(this, "cakeMix/bg-p-1.png", {320, 480}, 0);
}

void GamePlayScenePacking::addProps() {
  addSprite(this, "cakeMix/bg-p-2.png", {320, 480}, 0);
  addSprite(this, "packing/stand 2.png", {78, 674}, 0);
  lowerShelf = addSprite(this, "packing/stand 2.png", {78, 514}, 0);
  lowerShelf->setVisible(false);
  boxBack = addSprite(this, "packing/box parts/box-back-part.png", kBoxPlace, 0);
  boxBack->setOpacity(0);
  // Built after the back of the box and before its front, so the cake can land between the two.
  cake.buildOn(this, kCakeOffStage, kCakeScale, 0, PartyCake::storedChoices());
  addBoxPieces();
}

void GamePlayScenePacking::addBoxPieces() {
  for (int kind = kColourList; kind <= kRibbonList; ++kind)
    previews_[kind - 1].addTo(this, picture(kind, 1), kPreviewZ);
  // Added before the dressing parts, which share its z, so that they are drawn on top of it.
  boxFront = addSprite(this, "packing/box parts/Anim/0.png", kBoxPlace, kBoxFrontZ);
  boxFront->setOpacity(0);
  for (int kind = kColourList; kind <= kRibbonList; ++kind) {
    boxParts_[kind - 1] =
        addSprite(this, picture(kind, 1), kBoxParts[kind - 1].position, kBoxFrontZ);
    // Picture 1 is never seen here unless chosen: the part stays invisible until a preview lands
    // and sets the picture.
    boxParts_[kind - 1]->setOpacity(0);
  }
}

void GamePlayScenePacking::touchDown(engine::Vec2 point) {
  if (boxTool().isTouched(point)) {
    pickTool(boxTool(), nullptr, hintHand);
    reorderChild(boxTool().sprite(), 3);
  } else if (cakeCall().isTouched(point)) {
    callCake();
  } else if (cakeMayBeTapped && cake.body()->boundingBox().containsPoint(point)) {
    // The flag rises a second after the call and falls with this tap, so a cake still swinging in
    // or already dropping does not answer.
    dropCakeIntoBox();
  }
}

void GamePlayScenePacking::touchMove(engine::Vec2 point) {
  if (!boxTool().held) return;
  boxTool().follow(point);
  if (boxTool().meets(hintHand->boundingBox())) putBoxOnTable();
}

// Let go short of the table: the box comes back to its shelf without a sound.
void GamePlayScenePacking::touchUp(engine::Vec2) {
  // Once the box has been put on the table held is already false, so lifting the finger does not
  // send it back.
  if (!boxTool().held) return;
  boxTool().held = false;
  hintHand->setVisible(false);
  boxTool().returnToSlot(0, true);
}

// The first ribbon ends the step, whatever was chosen before it.
void GamePlayScenePacking::applyChoice(int kind, int choice) {
  playEffect(kBoxParts[kind - 1].voice, false);
  if (kind == kRibbonList && firstRibbon) {
    // Cleared first, so that later ribbons still change the picture but never complete the step
    // again.
    firstRibbon = false;
    stepCompletion();
  }
  // The part changes only when the preview lands, so an earlier choice stays on the box during the
  // flight. Kind and choice are captured by value because the callback outlives this call.
  previews_[kind - 1].fly(picture(kind, choice), kPreviewLanding, [this, kind, choice] {
    engine::Sprite* part = boxParts_[kind - 1];
    changeTexture(part, picture(kind, choice));
    part->setOpacity(255);
  });
}
