/*
 * Blends from the scale read at start to the fixed end scale; each step sets an absolute scale, so
 * it overwrites what other actions did to the scale in between.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(double duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
  return autoreleased(new ScaleTo(duration, {scaleX, scaleY}));
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(double t) {
  if (!target_) return;
  const Vec2 scale = interpolate(start_, end_, t);
  target_->setScale(scale.x, scale.y);
}

}  // namespace engine
