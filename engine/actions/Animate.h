#pragma once

#include <cstddef>

#include "engine/actions/Animation.h"
#include "engine/actions/IntervalAction.h"

namespace engine {

class Sprite;

// Plays a frame animation on a sprite: frame i of each loop shows from i x delay on, and
// the sprite keeps the last frame shown when the animation ends. On a node that is not a
// sprite it is logged and does nothing.
class Animate : public IntervalAction {
 public:
  static Animate* create(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  explicit Animate(Animation* animation);
  static constexpr size_t kNoFrame = static_cast<size_t>(-1);

  RefPtr<Animation> animation_;
  Sprite* sprite_ = nullptr;
  size_t shownFrame_ = kNoFrame;
};

}  // namespace engine
