#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the node in a straight line from where it is to a position.
class MoveTo : public IntervalAction {
 public:
  static MoveTo* create(double duration, Vec2 position);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  MoveTo(double duration, Vec2 position) : IntervalAction(duration), end_(position) {}
  Vec2 start_;
  Vec2 end_;
};

}  // namespace engine
