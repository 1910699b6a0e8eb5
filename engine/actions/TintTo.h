#pragma once

#include <cstdint>

#include "engine/actions/IntervalAction.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the node's colour from what it is to a colour.
class TintTo : public IntervalAction {
 public:
  static TintTo* create(double duration, Color3B color);
  static TintTo* create(double duration, uint8_t red, uint8_t green, uint8_t blue);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  TintTo(double duration, Color3B color) : IntervalAction(duration), end_(color) {}
  Color3B start_;
  Color3B end_;
};

}  // namespace engine
