#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine {

// Moves a progress bar's percentage from where it is to a target over a duration, ending on
// the target exactly.
class ProgressTo : public IntervalAction {
 public:
  static ProgressTo* create(double duration, float percentage);

  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  ProgressTo(double duration, float percentage)
      : IntervalAction(duration), targetPercentage_(percentage) {}

  float targetPercentage_;
  float startPercentage_ = 0;
};

}  // namespace engine
