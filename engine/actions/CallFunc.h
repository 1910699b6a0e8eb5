#pragma once

#include <functional>

#include "engine/actions/InstantAction.h"

namespace engine {

// Calls a function, typically at the end of a sequence. A sequence stopped before it (its
// node removed with cleanup, say) never calls it.
class CallFunc : public InstantAction {
 public:
  static CallFunc* create(std::function<void()> callback);

 protected:
  void execute() override;

 private:
  explicit CallFunc(std::function<void()> callback) : callback_(std::move(callback)) {}
  std::function<void()> callback_;
};

}  // namespace engine
