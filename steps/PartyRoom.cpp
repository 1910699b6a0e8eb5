/*
 * Fills the party room with sprites and puts the chosen looks on them. addWalls() and
 * addDecorations() make the four sprites that decoration() finds by kind, so they have to run
 * before decorate() or decorateFromStoredChoices(); a kind whose sprite is still null is passed
 * over. Kinds count from 1 and the tables from 0, hence the kind - 1 in the lookups.
 */
#include "steps/PartyRoom.h"

#include "app/Animations.h"
#include "app/PlacedSprite.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr engine::Vec2 kCentre{320, 480};
constexpr engine::Vec2 kGuest{450, 250};
constexpr float kGuestScale = 0.3f;
constexpr int kGuestZ = 3;
constexpr int kTableZ = 4;

// Where the applied looks of each kind lie, in the order of the kinds.
constexpr const char* kDecorationFolders[PartyRoom::kKinds] = {
    "roomDeco/bg/", "roomDeco/table/", "roomDeco/ballons/", "roomDeco/flag/"};

constexpr const IntKey* kStoredKeys[PartyRoom::kKinds] = {
    &StoredKeys::kBg, &StoredKeys::kTable, &StoredKeys::kBalloon, &StoredKeys::kFlag};

}  // namespace

std::string PartyRoom::decorationImage(int kind, int choice) {
  // The kind must be 1 to kKinds, as it becomes an index at once; kind 2 with choice 3 gives
  // "roomDeco/table/3.png".
  return kDecorationFolders[kind - 1] + std::to_string(choice) + ".png";
}

const IntKey& PartyRoom::storedKey(int kind) {
  return *kStoredKeys[kind - 1];
}

void PartyRoom::addWalls(engine::Node* layer) {
  addSprite(layer, "roomDeco/back-ground-back-part.png", kCentre, 0);
  roomWall = addSprite(layer, "roomDeco/bg/1.png", {320, 646}, 0);
  addSprite(layer, "roomDeco/back-ground.png", kCentre, 0);
}

void PartyRoom::addBird(engine::Node* layer) {
  bird = addSprite(layer, "roomDeco/bird/0.png", {420, 832}, 0);
  Animations::playAnimation(bird, 4, "roomDeco/bird/", 2.0f, -1, false);
  // The two moves cancel out, so the bird does not drift; one round takes 0.5 + 0.5 + 5 = 6
  // seconds.
  bird->runAction(engine::SequenceBuilder()
                      .then(engine::MoveBy::create(0.5, {0, 10}))
                      .then(engine::MoveBy::create(0.5, {0, -10}))
                      .wait(5)
                      .forever());
}

void PartyRoom::addGuest(engine::Node* layer, engine::Vec2 anchor) {
  guest = CharacterRig::load("Skeleton.csb");
  guest.placeOn(layer, kGuest, kGuestScale, kGuestZ);
  if (guest.node) guest.node->setAnchorPoint(anchor);
  guest.loop("mainMenu");
  guestEyeLens.find(guest.node.get(), EyeLens::Rig::Child);
}

void PartyRoom::addDecorations(engine::Node* layer) {
  // At z 4 the table stands in front of the guest at 3.
  roomTable = addSprite(layer, "roomDeco/table-1.png", {320, 104}, kTableZ);
  roomBalloons = addSprite(layer, "roomDeco/ballons/1.png", {246, 448}, 0);
  roomFlag = addSprite(layer, "roomDeco/flag/1.png", {290, 902}, 0);
}

void PartyRoom::decorate(int kind, int choice) {
  // The sprite is looked up first, so an unknown kind ends here and never indexes the folder
  // table.
  if (engine::Sprite* sprite = decoration(kind))
    Animations::changeTexture(sprite, decorationImage(kind, choice));
}

void PartyRoom::decorateFromStoredChoices() {
  for (int kind = 1; kind <= kKinds; ++kind) {
    // A 0 leaves the sprite with the picture it was made with.
    if (const int choice = storedKey(kind).read(); choice > 0) decorate(kind, choice);
  }
}

engine::Sprite* PartyRoom::decoration(int kind) const {
  switch (kind) {
    case kWall:
      return roomWall;
    case kTable:
      return roomTable;
    case kBalloons:
      return roomBalloons;
    case kFlag:
      return roomFlag;
    default:
      return nullptr;
  }
}
