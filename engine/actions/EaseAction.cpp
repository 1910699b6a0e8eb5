/*
 * Drives a wrapped action through update alone, so this action keeps the clock and the inner one's
 * step is not called. Start and stop are passed on, keeping both on the same target.
 */
#include "engine/actions/EaseAction.h"

#include "engine/base/Log.h"

namespace engine {

EaseAction* EaseAction::create(FiniteTimeAction* action, Curve curve) {
  assert(action && "ease of a null action");
  return autoreleased(new EaseAction(action, std::move(curve)));
}

EaseAction* EaseAction::createElastic(FiniteTimeAction* action, double (*curve)(double, double),
                                      double period) {
  if (!(period > 0)) {
    logMessage(LogPriority::Warn, "actions", "elastic ease period %g is not positive, using %g",
               period, ease::kDefaultElasticPeriod);
    period = ease::kDefaultElasticPeriod;
  }
  return create(action, [curve, period](double t) { return curve(t, period); });
}

// Reads the duration from the action here, so it must not be null.
EaseAction::EaseAction(FiniteTimeAction* action, Curve curve)
    : IntervalAction(action->duration()), action_(action), curve_(std::move(curve)) {}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  action_->startWithTarget(target);
}

void EaseAction::stop() {
  action_->stop();
  IntervalAction::stop();
}

void EaseAction::update(double t) {
  // An empty curve leaves the progress linear; the curve's result is passed on unclamped.
  if (target_) action_->update(curve_ ? curve_(t) : t);
}

}  // namespace engine
