#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// One tool of the toolbar: its sprite in the slot, the flags that say whether it may be
// picked now or is held, and the moves of a drag (pick, follow, drop test, back to the slot).
// The sprite is the scene's descendant; a held tool may show a working picture in its place.
class ToolSlot {
 public:
  static constexpr float kPulseTime = 0.15f;

  ToolSlot(engine::Node* layer, std::string slotImage, engine::Vec2 slotPosition);
  // A tool let go comes back as this picture at this place from then on.
  void setHome(std::string image, engine::Vec2 position);

  // The slot sprite at the slot, at z under the scene.
  void putInSlot(int z);
  // The endless invitation to use this tool next.
  void pulse(float time = kPulseTime);
  void stopPulse();
  // The tool reacts only while it may be picked.
  bool isTouched(engine::Vec2 point) const;
  void follow(engine::Vec2 point);
  bool meets(const engine::Rect& target) const;
  // The held tool shows a working picture in place of the slot sprite.
  void replaceBy(const std::string& image, engine::Vec2 position, int z);
  // Whatever sprite the tool shows goes, and a fresh home sprite stands at home.
  void returnToSlot(int z, bool pulsing);

  engine::Sprite* sprite() const { return sprite_; }
  engine::Vec2 slotPosition() const { return slotPosition_; }
  engine::Vec2 homePosition() const { return homePosition_; }

  bool mayBePicked = false;
  bool held = false;

 private:
  engine::Node* layer_;
  std::string slotImage_;
  engine::Vec2 slotPosition_;
  std::string homeImage_;
  engine::Vec2 homePosition_;
  engine::Sprite* sprite_ = nullptr;
};
