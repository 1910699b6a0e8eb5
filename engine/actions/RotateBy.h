#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/actions/RelativeChange.h"
#include "engine/base/Vec2.h"

namespace engine {

// Turns the node by an angle in degrees (clockwise), or by angles about the x, y and z
// axes (a door swinging about the vertical axis turns by (0, 180, 0)). Relative like
// MoveBy: it adds exactly its angles and combines with other turns.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(double duration, float degrees);
  static RotateBy* create(double duration, Vec3 degrees);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  RotateBy(double duration, Vec3 degrees) : IntervalAction(duration), turn_(degrees) {}
  Vec3 turn_;
  RelativeChange<Vec3> change_;
};

}  // namespace engine
