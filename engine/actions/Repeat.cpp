/*
 * Maps its own progress to a pass number and a progress inside that pass, then drives the inner
 * action by update. Passes are closed and reopened in order, even when one frame skips several.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTime.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  assert(action && "Repeat of a null action");
  return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : IntervalAction(action->duration() * times), action_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  pass_ = 0;
  if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
  // With zero times the inner action was not started, so it is not stopped either.
  if (times_ > 0) action_->stop();
  IntervalAction::stop();
}

void Repeat::update(double t) {
  if (times_ == 0 || !target_) return;
  const double length = action_->duration();
  const unsigned lastPass = times_ - 1;
  // A zero-length action runs all its passes at once.
  unsigned pass = lastPass;
  double progress = 1;
  if (length > 0) {
    const double time = t * duration_;
    const double timeInside = std::clamp(time, 0.0, duration_);
    // Length 2, three times: time 4.5 gives pass 2 at 0.25. Time 6 would give pass 3, so it is
    // capped at 2, with progress 1.
    pass = static_cast<unsigned>(
        std::min(std::floor((timeInside + kTimeEpsilon) / length), static_cast<double>(lastPass)));
    progress = progressBetween(time, pass * length, (pass + 1.0) * length);
  }
  while (pass_ < pass) {
    action_->update(1);
    // Finishing a pass may have removed the node and cleared the target.
    if (!target_) return;
    action_->stop();
    ++pass_;
    action_->startWithTarget(target_);
  }
  action_->update(pass_ > pass ? 0 : progress);
}

}  // namespace engine
