#pragma once

#include "engine/actions/Bezier.h"
#include "engine/actions/IntervalAction.h"
#include "engine/actions/RelativeChange.h"

namespace engine {

// BezierTo with the control points and end point given as offsets from where the node
// starts. Relative like MoveBy: it combines with other movements.
class BezierBy : public IntervalAction {
 public:
  static BezierBy* create(double duration, const BezierPath& offsets);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  BezierBy(double duration, const BezierPath& offsets)
      : IntervalAction(duration), offsets_(offsets) {}
  BezierPath offsets_;
  RelativeChange<Vec2> change_;
};

}  // namespace engine
