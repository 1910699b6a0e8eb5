/*
 * Takes the node's position when it starts and sets an absolute curve point at each update,
 * overwriting movement made by others meanwhile.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(double duration, const BezierPath& path) {
  return autoreleased(new BezierTo(duration, path));
}

void BezierTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->position();
}

void BezierTo::update(double t) {
  if (target_) target_->setPosition(bezierPoint(start_, path_, t));
}

}  // namespace engine
