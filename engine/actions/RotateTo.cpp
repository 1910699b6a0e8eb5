#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The signed turn from one angle to another, at most half a turn either way.
float shorterTurn(float from, float to) {
  double turn = std::fmod(static_cast<double>(to) - from, 360.0);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return static_cast<float>(turn);
}

}  // namespace

RotateTo* RotateTo::create(double duration, float degrees) {
  return autoreleased(new RotateTo(duration, {0, 0, degrees}, true));
}

RotateTo* RotateTo::create(double duration, Vec3 degrees) {
  return autoreleased(new RotateTo(duration, degrees, false));
}

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->rotation3D();
  turn_ = {shorterTurn(start_.x, end_.x), shorterTurn(start_.y, end_.y),
           shorterTurn(start_.z, end_.z)};
}

void RotateTo::update(double t) {
  if (!target_) return;
  // The shorter way may end a whole turn away from the given angle; end on the angle itself.
  const Vec3 angles = t == 1 ? end_ : interpolate(start_, start_ + turn_, t);
  if (onlyZ_) {
    target_->setRotation(angles.z);
  } else {
    target_->setRotation3D(angles);
  }
}

}  // namespace engine
