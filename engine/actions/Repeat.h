#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Runs an action a number of times, each pass starting from where the last one ended; it
// lasts exactly times x the action's length. Passes only go forward: when an ease swings
// the progress back over a pass boundary, the pass under way holds its start state until
// the progress comes forward again, so n passes run (and their instants fire) n times.
class Repeat : public IntervalAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  Repeat(FiniteTimeAction* action, unsigned times);
  RefPtr<FiniteTimeAction> action_;
  unsigned times_;
  unsigned pass_ = 0;
};

}  // namespace engine
