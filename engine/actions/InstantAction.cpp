/*
 * Turns progress into single calls of execute, with executed_ as the latch.
 */
#include "engine/actions/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
  executed_ = false;
}

void InstantAction::step(double dt) {
  (void)dt;
  done_ = true;
  update(1);
}

void InstantAction::update(double t) {
  if (t < 1) {
    executed_ = false;
    return;
  }
  if (executed_ || !target_) return;
  // Latched before the call, so an update(1) from within cannot repeat it.
  executed_ = true;
  execute();
}

}  // namespace engine
