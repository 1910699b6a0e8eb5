#include "engine/actions/IntervalAction.h"

#include <cmath>

#include "engine/actions/ActionTime.h"

namespace engine {

void IntervalAction::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

void IntervalAction::step(double dt) {
  elapsed_ += dt;
  // With no duration the first step lands here, which keeps the division below from dividing by 0.
  if (elapsed_ >= duration_ - kTimeEpsilon) {
    done_ = true;
    update(1);
  } else {
    update(elapsed_ / duration_);
  }
}

double IntervalAction::progressBetween(double time, double begin, double end) {
  // The end is tested first, so a time lying on an empty span counts as finished.
  if (std::abs(time - end) <= kTimeEpsilon) return 1;
  if (std::abs(time - begin) <= kTimeEpsilon) return 0;
  return (time - begin) / (end - begin);
}

}  // namespace engine
