#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Scales the node from its scale to a uniform or per-axis scale.
class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(double duration, float scale);
  static ScaleTo* create(double duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  ScaleTo(double duration, Vec2 scale) : IntervalAction(duration), end_(scale) {}
  Vec2 start_;
  Vec2 end_;
};

}  // namespace engine
