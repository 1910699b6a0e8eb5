#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Multiplies the node's scale by a uniform or per-axis factor. Relative: it multiplies in
// its change since the last step, so two of them together multiply up, and it keeps what
// other actions do to the scale meanwhile.
class ScaleBy : public IntervalAction {
 public:
  static ScaleBy* create(double duration, float factor);
  static ScaleBy* create(double duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  ScaleBy(double duration, Vec2 factor) : IntervalAction(duration), factor_(factor) {}
  Vec2 factor_;
  // The scale without this action's factor, the factor applied last and the scale it set.
  Vec2 base_;
  Vec2 applied_;
  Vec2 lastSet_;
};

}  // namespace engine
