#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that runs for a fixed time. Each step adds the frame's seconds to the elapsed
// time and applies the state at elapsed / duration; the step that reaches the duration
// applies exactly 1. A zero-length one is done in its first step.
class IntervalAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(double dt) override;

  // How far time is through [begin, end]: exactly 0 or 1 within kTimeEpsilon of either end,
  // outside 0..1 when time is outside the span (an overshooting ease).
  static double progressBetween(double time, double begin, double end);

 protected:
  explicit IntervalAction(double duration) : FiniteTimeAction(duration) {}

 private:
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace engine
