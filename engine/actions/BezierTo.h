#pragma once

#include "engine/actions/Bezier.h"
#include "engine/actions/IntervalAction.h"

namespace engine {

// Moves the node along a cubic bezier from where it is, through two control points, to an
// end point; all three in the parent's space.
class BezierTo : public IntervalAction {
 public:
  static BezierTo* create(double duration, const BezierPath& path);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  BezierTo(double duration, const BezierPath& path) : IntervalAction(duration), path_(path) {}
  BezierPath path_;
  Vec2 start_;
};

}  // namespace engine
