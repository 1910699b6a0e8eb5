/*
 * Adds a sprite to the root and keys its motion on the timeline under the same name, which is what
 * links the two, so callers give each placement its own name.
 */
#include "modules/completion/RewardMotion.h"

namespace completion {
namespace {
constexpr double kAbove = 1250;
}  // namespace

void addPop(SceneNode& root, SceneTimeline& timeline, const Placement& p, int z) {
  root.add(SceneNode::sprite(p.name, p.picture).position(p.x, p.y).scale(0).z(z));
  // Both tracks use the same two frames, so growing and turning finish together: a start of 30
  // ends at 48.
  timeline.track(p.name, "scale").key(p.start, 0, 0, "backOut").key(p.start + 18, 1, 1);
  timeline.track(p.name, "rotation").key(p.start, -90.0, "backOut").key(p.start + 18, 0.0);
}

void addTwinkle(SceneNode& root, SceneTimeline& timeline, const Placement& p, int z) {
  root.add(SceneNode::sprite(p.name, p.picture).position(p.x, p.y).scale(0).z(z));
  timeline.track(p.name, "scale")
      .key(p.start, 0, 0, "quadOut")
      .key(p.start + 10, 1, 1, "quadIn")
      .key(p.start + 24, 0, 0);
  timeline.track(p.name, "rotation").key(p.start, 0.0).key(p.start + 24, 90.0);
}

void addDrop(SceneNode& root, SceneTimeline& timeline, const Placement& p, int z) {
  root.add(SceneNode::sprite(p.name, p.picture).position(p.x, kAbove).z(z));
  // Both keys hold the same x, so the fall is straight down.
  timeline.track(p.name, "position")
      .key(p.start, p.x, kAbove, "bounceOut")
      .key(p.start + 32, p.x, p.y);
}

}  // namespace completion
