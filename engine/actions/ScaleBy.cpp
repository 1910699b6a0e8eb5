/*
 * Multiplies the node's scale by a factor growing from 1, keeping changes others make in between.
 * It remembers the factor applied and the scale last set, so that an outside change can be told
 * apart and folded into the base.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A scale with the factor taken out; a zero factor leaves nothing to take out.
float withoutFactor(float scale, float factor) {
  return factor != 0 ? scale / factor : scale;
}

}  // namespace

ScaleBy* ScaleBy::create(double duration, float factor) {
  return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(double duration, float factorX, float factorY) {
  return autoreleased(new ScaleBy(duration, {factorX, factorY}));
}

void ScaleBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  base_ = {target->scaleX(), target->scaleY()};
  applied_ = {1, 1};
  lastSet_ = base_;
}

void ScaleBy::update(double t) {
  if (!target_) return;
  const Vec2 current{target_->scaleX(), target_->scaleY()};
  // Base 2 by factor 3: t = 0.5 sets 4; if another action makes it 6, the base becomes 3 and the
  // end 9.
  if (current != lastSet_)
    base_ = {withoutFactor(current.x, applied_.x), withoutFactor(current.y, applied_.y)};
  applied_ = interpolate(Vec2(1, 1), factor_, t);
  lastSet_ = {base_.x * applied_.x, base_.y * applied_.y};
  target_->setScale(lastSet_.x, lastSet_.y);
}

}  // namespace engine
