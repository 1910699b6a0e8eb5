#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/actions/RelativeChange.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the node by an offset. Relative: it adds its movement since the last step to
// wherever the node is, so it combines with other movements.
class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(double duration, Vec2 offset);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  MoveBy(double duration, Vec2 offset) : IntervalAction(duration), offset_(offset) {}
  Vec2 offset_;
  RelativeChange<Vec2> change_;
};

}  // namespace engine
