#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Waits; a sequence's way of spacing its other actions.
class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(double duration) { return autoreleased(new DelayTime(duration)); }

 private:
  explicit DelayTime(double duration) : IntervalAction(duration) {}
};

}  // namespace engine
