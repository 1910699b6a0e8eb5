/*
 * Shows an Animation's frames on a sprite as the action progresses. update turns progress into a
 * frame index and touches the sprite only when that index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  assert(animation && "Animate of a null animation");
  return autoreleased(new Animate(animation));
}

Animate::Animate(Animation* animation)
    : IntervalAction(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // Forgetting the last frame makes a restarted action show its first frame again, even if the
  // index is the same.
  shownFrame_ = kNoFrame;
  if (!sprite_) logMessage(LogPriority::Error, "actions", "Animate runs on sprites only");
}

void Animate::update(double t) {
  const size_t frames = animation_->frameCount();
  const double delay = animation_->delayPerFrame();
  // Frames shown over all loops; which one is due is worked out from the time alone, so
  // loops never drift.
  const double units = static_cast<double>(frames) * animation_->loops();
  // Below one unit there are no frames or no loops, and the fmod below would have nothing to
  // divide by.
  if (!sprite_ || !target_ || units < 1) return;
  double unit = units - 1;
  // With 4 frames, 2 loops and a delay of 0.1, t = 0.625 is 0.5 s, so unit 5 and frame 1; t = 1
  // keeps unit 7, frame 3.
  if (delay > 0 && t < 1)
    unit = std::clamp(std::floor((t * duration_ + kTimeEpsilon) / delay), 0.0, units - 1);
  const size_t frame = static_cast<size_t>(std::fmod(unit, static_cast<double>(frames)));
  if (frame == shownFrame_) return;
  shownFrame_ = frame;
  animation_->showFrame(frame, sprite_);
}

}  // namespace engine
