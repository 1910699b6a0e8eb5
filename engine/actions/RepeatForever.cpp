/*
 * Keeps a running clock and a count of finished passes, and drives the inner action by update.
 * Each step first completes the passes the clock has gone beyond, then applies the progress in the
 * current one.
 */
#include "engine/actions/RepeatForever.h"

#include <cmath>

#include "engine/actions/ActionTime.h"
#include "engine/actions/IntervalAction.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  assert(action && "RepeatForever of a null action");
  return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  pass_ = 0;
  action_->startWithTarget(target);
}

void RepeatForever::stop() {
  action_->stop();
  Action::stop();
}

void RepeatForever::beginNextPass() {
  action_->stop();
  ++pass_;
  action_->startWithTarget(target_);
}

void RepeatForever::step(double dt) {
  if (!target_) return;
  const double length = action_->duration();
  if (length <= 0) {
    action_->update(1);
    // The update may have stopped this action, so the target is checked before restarting.
    if (target_) beginNextPass();
    return;
  }
  elapsed_ += dt;
  // With length 1 and elapsed 2.2, passes 0 and 1 are finished and pass 2 gets 0.2.
  const double passesDone = std::floor((elapsed_ + kTimeEpsilon) / length);
  while (static_cast<double>(pass_) < passesDone) {
    action_->update(1);
    if (!target_) return;
    beginNextPass();
  }
  const double begin = static_cast<double>(pass_) * length;
  action_->update(IntervalAction::progressBetween(elapsed_, begin, begin + length));
}

}  // namespace engine
