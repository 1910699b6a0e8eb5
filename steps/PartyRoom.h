#pragma once

#include <string>

#include "app/CharacterRig.h"
#include "app/EyeLens.h"
#include "common/StoredKey.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The party room of the last two steps: the wall with the floor and window over it, the bird
// on the curtain rod, the guest, and the three decorations. Each of the four kinds (the room's
// list tags) shows its first look until a choice 1..6 is put on it.
class PartyRoom {
 public:
  enum Kind { kWall = 1, kTable, kBalloons, kFlag };
  static constexpr int kKinds = 4;

  // The look of choice n of the kind, as the room wears it ("roomDeco/bg/3.png").
  static std::string decorationImage(int kind, int choice);
  // Where the party room keeps the kind's last choice for the eating step (0: none).
  static const IntKey& storedKey(int kind);

  // The garden behind, the wall, then the floor and window that lie over it.
  void addWalls(engine::Node* layer);
  // The bird on the rod, singing its four pictures and bobbing.
  void addBird(engine::Node* layer);
  void addGuest(engine::Node* layer, engine::Vec2 anchor);
  // The table, the balloons and the back-wall sticker.
  void addDecorations(engine::Node* layer);
  void decorate(int kind, int choice);
  // Each kind as the party room left it.
  void decorateFromStoredChoices();
  // The kind's sprite in the room, or null for a kind the room does not have.
  engine::Sprite* decoration(int kind) const;

  engine::Sprite* roomWall = nullptr;
  engine::Sprite* roomTable = nullptr;
  engine::Sprite* roomBalloons = nullptr;
  engine::Sprite* roomFlag = nullptr;
  engine::Sprite* bird = nullptr;
  CharacterRig guest;
  EyeLens guestEyeLens;
};
