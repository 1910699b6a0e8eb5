/*
 * Runs the room decorating step as a block of constants plus the hooks of the step scene. A choice
 * arrives in applyChoice as a list kind and a number, is written to the kind's stored key and
 * handed to the kind's preview to fly; the preview's callback then calls putOn, which changes the
 * room and fires the burst. The list tag, 1 to PartyRoom::kKinds, ties the parts together: it
 * selects the stored key and, less one, the preview and its place.
 */
#include "steps/GamePlaySceneRoomDeco.h"

#include "app/StoppedParticle.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Vec2 btnPos10[] = {{66, 742}, {64, 630}, {68, 512}, {64, 406}};

constexpr StepSceneDescription::ListKind kLists[] = {
    {PartyRoom::kWall, "roomDeco/buttons/0.png", btnPos10[0], "roomDeco/bg/wall grid/%i.png",
     "sounds/roomDeco/speaking/wall-colour.mp3"},
    {PartyRoom::kTable, "roomDeco/buttons/1.png", btnPos10[1], "roomDeco/table/table grid/%i.png",
     "sounds/roomDeco/speaking/table-cover.mp3"},
    {PartyRoom::kBalloons, "roomDeco/buttons/2.png", btnPos10[2],
     "roomDeco/ballons/grid ballon/%i.png", "sounds/roomDeco/speaking/baloons.mp3"},
    {PartyRoom::kFlag, "roomDeco/buttons/3.png", btnPos10[3], "roomDeco/flag/grid flag/%i.png",
     "sounds/roomDeco/speaking/back-wall-sticker.mp3"},
};

// Where each kind's preview lands, and its layer; by list tag - 1.
struct Preview {
  engine::Vec2 target;
  int z;
};
// The wall's preview is on layer 2, under the burst on kDressBurstZ; the other three are on 8,
// over it.
constexpr Preview kPreviews[PartyRoom::kKinds] = {
    {{320, 480}, 2}, {{420, 200}, 8}, {{280, 300}, 8}, {{320, 790}, 8}};

constexpr int kDressBurstZ = 5;
constexpr engine::Vec2 kCakePosition{320, 260};
constexpr int kCakeZ = 10;

}  // namespace

const StepSceneDescription GamePlaySceneRoomDeco::kDescription{
    .className = kClassName,
    .toolFolder = "roomDeco/buttons/",
    .toolSlots = {},
    .listKinds = kLists,
    .bookFile = "completionBook4.csb",
    .bookAnimation = "completionAnim4",
    .closingLine = "sounds/lastPopups/6.mp3",
    .startVoice = nullptr,
    .idlePromptA = "sounds/packing/4.mp3",
    .idlePromptB = "sounds/packing/5.mp3",
    .soundButtons = {76, 140},
    .nextScene = StepSceneNames::kEat,
    .hintHand = {320, 480},
    .cookPosition = {329.77f, 564.45f},
    .cookScale = 0.2f,
    .dressesCook = false,
    .toolbarZ = 12,
    .coinsZ = 13,
    .basket = {552, 940},
    .completionZ = 13,
    .exitDialogTakesMenu = true,
};

// Every visit decorates the room anew.
void GamePlaySceneRoomDeco::startFresh() {
  // Choices from the item board run from 1 to 6, so 0 matches none of them.
  for (int kind = 1; kind <= PartyRoom::kKinds; ++kind) PartyRoom::storedKey(kind).write(0);
}

void GamePlaySceneRoomDeco::addBackdrop() {
  room.addWalls(this);
}

void GamePlaySceneRoomDeco::addProps() {
  room.addBird(this);
  engine::Sprite* panel = engine::Sprite::create("roomDeco/grid.png");
  panel->setPosition(74, 584);
  addChild(panel, 0);
  room.addGuest(this, {0.5f, 0.5f});
  room.guest.loop("nickAnim");
  touchRouting.addEyes(&room.guestEyeLens);
  room.addDecorations(this);
  // The cake is built from its stored choices, not from anything this scene keeps.
  cake.buildOn(this, kCakePosition, 1, kCakeZ, PartyCake::storedChoices());
  addPreviews();
  dressBurst = addStoppedParticle(this, "Effects/dressExp.plist", {320, 480}, kDressBurstZ);
}

// Each preview starts with the picture of choice 1; applyChoice passes the real picture when it
// flies.
void GamePlaySceneRoomDeco::addPreviews() {
  for (int kind = 1; kind <= PartyRoom::kKinds; ++kind)
    previews[kind - 1].addTo(this, PartyRoom::decorationImage(kind, 1), kPreviews[kind - 1].z);
}

void GamePlaySceneRoomDeco::applyChoice(int kind, int choice) {
  // Kind less one is used as an array index below, so a kind of 0 or above kKinds must stop here.
  if (kind < 1 || kind > PartyRoom::kKinds) return;
  playEffect("sounds/roomDeco/applying-every-thing.mp3", false);
  PartyRoom::storedKey(kind).write(choice);
  // With kind 4 and choice 3, previews[3] flies to {320, 790} and its callback calls putOn(4, 3).
  // Both numbers are captured by value, as the callback may run after this method has returned.
  previews[kind - 1].fly(PartyRoom::decorationImage(kind, choice), kPreviews[kind - 1].target,
                         [this, kind, choice] { putOn(kind, choice); });
  // Completion follows the garland choice itself and does not wait for putOn. The flag is cleared
  // first, so a later garland is still put up but does not complete the step again.
  if (kind == PartyRoom::kFlag && completionPending) {
    playEffect("sounds/roomDeco/at-last.mp3", false);
    completionPending = false;
    stepCompletion();
  }
}

void GamePlaySceneRoomDeco::putOn(int kind, int choice) {
  room.decorate(kind, choice);
  playEffect("sounds/apply-on-completion-popup.mp3", false);
  playEffect("sounds/completion.mp3", false);
  // One burst serves all four kinds, so it is moved to the decoration just changed before it is
  // restarted.
  if (dressBurst) {
    dressBurst->setPosition(room.decoration(kind)->position());
    dressBurst->resetSystem();
  }
}
