/*
 * Moves a node along a bezier given as offsets: the curve is evaluated from the zero vector, and
 * change_, started with the node's position, turns each offset into the position to set.
 */
#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(double duration, const BezierPath& offsets) {
  return autoreleased(new BezierBy(duration, offsets));
}

void BezierBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  change_.start(target->position());
}

void BezierBy::update(double t) {
  if (!target_) return;
  target_->setPosition(change_.apply(target_->position(), bezierPoint(Vec2(), offsets_, t)));
}

}  // namespace engine
