#pragma once

#include <vector>

#include "engine/actions/IntervalAction.h"

namespace engine {

// Runs actions together, all started at once; it lasts as long as the longest of them,
// and each shorter one holds its end state once it is over.
class Spawn : public IntervalAction {
 public:
  static Spawn* create(std::vector<FiniteTimeAction*> actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(double t) override;

 private:
  explicit Spawn(std::vector<FiniteTimeAction*> actions);
  std::vector<RefPtr<FiniteTimeAction>> actions_;
};

}  // namespace engine
