/*
 * Adds its share of the turn to the node's current rotation through RelativeChange. Angles are not
 * wrapped here, so 720 degrees makes two full turns.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(double duration, float degrees) {
  // Zero x and y shares leave turns about those axes to others.
  return create(duration, Vec3{0, 0, degrees});
}

RotateBy* RotateBy::create(double duration, Vec3 degrees) {
  return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  change_.start(target->rotation3D());
}

void RotateBy::update(double t) {
  if (!target_) return;
  target_->setRotation3D(change_.apply(target_->rotation3D(), interpolate(Vec3(), turn_, t)));
}

}  // namespace engine
