#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Turns the node to an angle in degrees (clockwise), or to angles about the x, y and z
// axes, the shorter way round each; it ends on the given angles exactly.
class RotateTo : public IntervalAction {
 public:
  static RotateTo* create(double duration, float degrees);
  static RotateTo* create(double duration, Vec3 degrees);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  RotateTo(double duration, Vec3 degrees, bool onlyZ)
      : IntervalAction(duration), end_(degrees), onlyZ_(onlyZ) {}
  Vec3 end_;
  // The plain 2-D form sets only the z angle and leaves the others to other actions.
  bool onlyZ_;
  Vec3 start_;
  Vec3 turn_;
};

}  // namespace engine
