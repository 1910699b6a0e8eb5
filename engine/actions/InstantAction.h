#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that does its work at once: run alone, in its first step. Inside a sequence or
// under an ease it works each time the progress passes it going forward (update(1)), and
// is armed again when the progress goes back before it (update below 1).
class InstantAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(double dt) override;
  void update(double t) final;

 protected:
  InstantAction() : FiniteTimeAction(0) {}
  virtual void execute() = 0;

 private:
  bool done_ = false;
  bool executed_ = false;
};

}  // namespace engine
