/*
 * Reads the opacity at start, then sets an absolute blend: from 255 to 0, t = 0.5 gives 127.5,
 * rounded to 128.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(double duration, uint8_t opacity) {
  return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->opacity();
}

void FadeTo::update(double t) {
  if (target_) target_->setOpacity(interpolate(start_, end_, t));
}

}  // namespace engine
