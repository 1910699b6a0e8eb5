#pragma once

#include <array>
#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The two-tier party cake as the player dressed it: the bare body carrying its stand, the
// cream of each tier, the fruit, the candle and its flame. The decoration, the packing, the
// party room and the eating scene all show the cake through this piece, so that one choice
// looks the same in each of them. Its sprites are descendants of the parent it is built on.
class PartyCake {
 public:
  enum class Part { Stand, LowerCream, UpperCream, Candle };
  static constexpr int kChoices = 6;
  static constexpr const char* kBodyImage = "bananaPineApple/change 2/cake-look.png";

  // A choice per part, 1 to 6; the candle's 0 is the plain one of a cake whose candle was
  // never chosen.
  struct Choices {
    int stand = 1;
    int lowerCream = 1;
    int upperCream = 1;
    int candle = 0;

    int& of(Part part);
    int of(Part part) const;
  };

  // The choices the decoration stored; a part never chosen (or a number no picture has)
  // keeps its default.
  static Choices storedChoices();
  static void store(Part part, int choice);
  // The part's picture for the choice as it shows on the cake (a tier's front).
  static std::string pictureOf(Part part, int choice);

  // The whole cake under the parent, the body's centre at the position.
  void buildOn(engine::Node* parent, engine::Vec2 position, float scale, int z,
               const Choices& choices);
  // The part shows the choice from now on.
  void replace(Part part, int choice);

  engine::Sprite* body() const { return body_; }
  // The part's sprite; a tier's front picture.
  engine::Sprite* part(Part part) const;
  // The tier's top face, behind its front.
  engine::Sprite* creamBack(Part tier) const;
  engine::Sprite* flame() const { return flame_; }
  const Choices& choices() const { return choices_; }

 private:
  void addPart(Part part, int z);
  engine::Sprite* addSprite(const std::string& image, engine::Vec2 position, int z);

  engine::Sprite* body_ = nullptr;
  std::array<engine::Sprite*, 4> parts_{};
  std::array<engine::Sprite*, 4> creamBacks_{};
  engine::Sprite* flame_ = nullptr;
  Choices choices_;
};
