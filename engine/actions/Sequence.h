#pragma once

#include <vector>

#include "engine/actions/IntervalAction.h"

namespace engine {

// Runs actions one after another; it lasts as long as they do together. Each action starts
// when the one before it ends, from the state that one left. Under an ease the progress may
// jump either way: an action passed going forward is put in its end state, one passed going
// back in its start state, and an instant works each time it is passed going forward, so a
// run of instants fires in one step.
class Sequence : public IntervalAction {
 public:
  static Sequence* create(std::vector<FiniteTimeAction*> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  explicit Sequence(std::vector<FiniteTimeAction*> actions);
  double progressOf(size_t index, double time, double timeInside) const;

  std::vector<RefPtr<FiniteTimeAction>> actions_;
  // When each action begins, and the total at the back.
  std::vector<double> begins_;
  size_t current_ = 0;
  // Actions [0, started_) have been started in this run.
  size_t started_ = 0;
};

}  // namespace engine
