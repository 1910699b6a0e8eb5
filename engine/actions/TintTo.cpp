/*
 * Blends from the colour read at start to the end colour; each new start reads the colour afresh,
 * so a repeat begins from what the node has then.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(double duration, Color3B color) {
  return autoreleased(new TintTo(duration, color));
}

TintTo* TintTo::create(double duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B{red, green, blue});
}

void TintTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->color();
}

void TintTo::update(double t) {
  if (target_) target_->setColor(interpolate(start_, end_, t));
}

}  // namespace engine
