/*
 * Keeps one current sprite for a tool and swaps it for a new one whenever the picture changes.
 * putInSlot must come before the calls that use the sprite, and a pointer taken from sprite() is
 * out of date after replaceBy or returnToSlot.
 */
#include "steps/ToolSlot.h"

#include <utility>

#include "app/Animations.h"
#include "engine/scene/Sprite.h"

// homeImage_ copies the member slotImage_, as the parameter has been moved from by then; this
// relies on slotImage_ being declared first.
ToolSlot::ToolSlot(engine::Node* layer, std::string slotImage, engine::Vec2 slotPosition)
    : layer_(layer),
      slotImage_(std::move(slotImage)),
      slotPosition_(slotPosition),
      homeImage_(slotImage_),
      homePosition_(slotPosition) {}

void ToolSlot::setHome(std::string image, engine::Vec2 position) {
  homeImage_ = std::move(image);
  homePosition_ = position;
}

void ToolSlot::putInSlot(int z) {
  sprite_ = engine::Sprite::create(slotImage_);
  sprite_->setPosition(slotPosition_);
  layer_->addChild(sprite_, z);
}

void ToolSlot::pulse(float time) {
  Animations::scaleUpDown(sprite_, time, 1.1f, 1.0f);
}

void ToolSlot::stopPulse() {
  sprite_->stopAllActions();
}

bool ToolSlot::isTouched(engine::Vec2 point) const {
  // The flag is tested first, so the sprite is not needed while mayBePicked is false.
  return mayBePicked && sprite_->boundingBox().containsPoint(point);
}

void ToolSlot::follow(engine::Vec2 point) {
  sprite_->setPosition(point);
}

bool ToolSlot::meets(const engine::Rect& target) const {
  return sprite_->boundingBox().intersectsRect(target);
}

void ToolSlot::replaceBy(const std::string& image, engine::Vec2 position, int z) {
  sprite_->removeFromParent();
  sprite_ = engine::Sprite::create(image);
  sprite_->setPosition(position);
  layer_->addChild(sprite_, z);
}

void ToolSlot::returnToSlot(int z, bool pulsing) {
  replaceBy(homeImage_, homePosition_, z);
  // The pulse belonged to the former sprite and has to be started on the new one.
  if (pulsing) pulse();
}
