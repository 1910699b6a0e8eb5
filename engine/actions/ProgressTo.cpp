#include "engine/actions/ProgressTo.h"

#include <algorithm>

#include "engine/actions/ActionTime.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressBar.h"

namespace engine {

ProgressTo* ProgressTo::create(double duration, float percentage) {
  auto* action = new ProgressTo(duration, percentage);
  action->autorelease();
  return action;
}

void ProgressTo::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  if (auto* bar = dynamic_cast<ProgressBar*>(target)) {
    startPercentage_ = bar->percentage();
  } else {
    logMessage(LogPriority::Error, "actions", "ProgressTo runs on a progress bar only");
  }
}

bool ProgressTo::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void ProgressTo::step(double dt) {
  elapsed_ += dt;
  update(isDone() ? 1.0 : std::min(1.0, elapsed_ / duration_));
}

void ProgressTo::update(double t) {
  if (auto* bar = dynamic_cast<ProgressBar*>(target_))
    bar->setPercentage(t >= 1 ? targetPercentage_
                              : startPercentage_ +
                                    static_cast<float>(t) * (targetPercentage_ - startPercentage_));
}

}  // namespace engine
