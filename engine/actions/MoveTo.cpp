/*
 * Takes the start position when it starts, not when created, and sets absolute positions, so each
 * update overwrites movement made by others.
 */
#include "engine/actions/MoveTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(double duration, Vec2 position) {
  return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->position();
}

void MoveTo::update(double t) {
  if (target_) target_->setPosition(interpolate(start_, end_, t));
}

}  // namespace engine
