#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Runs an action over and over until stopped, each pass starting from where the last one
// ended. Time left over at the end of a pass carries into the next, so the passes keep to
// the clock however the frames fall. A zero-length action runs once a step.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(double dt) override;

 private:
  explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}
  void beginNextPass();

  RefPtr<FiniteTimeAction> action_;
  double elapsed_ = 0;
  uint64_t pass_ = 0;
};

}  // namespace engine
