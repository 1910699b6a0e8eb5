/*
 * Passes its own progress down to actions started together, stretched to each one's length: beside
 * a 2 s action, a 1 s one is at its end by half time.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"

namespace engine {

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
  return autoreleased(new Spawn(std::move(actions)));
}

Spawn::Spawn(std::vector<FiniteTimeAction*> actions) : IntervalAction(0) {
  for (FiniteTimeAction* action : actions) {
    assert(action && "Spawn of a null action");
    actions_.emplace_back(action);
    duration_ = std::max(duration_, action->duration());
  }
}

void Spawn::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
  for (auto& action : actions_) action->stop();
  IntervalAction::stop();
}

void Spawn::update(double t) {
  const double time = t * duration_;
  for (auto& action : actions_) {
    // An action updated earlier in this loop may have stopped the spawn and so cleared the target.
    if (!target_) return;
    const double length = action->duration();
    double progress = 1;
    // The longest gets t as it is, so an ease overshooting 1 still shows; shorter ones stay at 1
    // once over.
    if (length >= duration_) {
      progress = t;
    } else if (length > 0 && time < length - kTimeEpsilon) {
      progress = time / length;
    }
    action->update(progress);
  }
}

}  // namespace engine
