/*
 * Works out the share of the offset due at t and lets RelativeChange add it to the current
 * position.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(double duration, Vec2 offset) {
  return autoreleased(new MoveBy(duration, offset));
}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  change_.start(target->position());
}

void MoveBy::update(double t) {
  if (!target_) return;
  // From 10 by 100, t = 0.5 sets 60; nudged to 65, it ends at 115.
  target_->setPosition(change_.apply(target_->position(), interpolate(Vec2(), offset_, t)));
}

}  // namespace engine
