/*
 * Finds a pupil node by its bone path, remembers its position as the rest, and moves it toward a
 * point or back.
 */
#include "app/EyeLens.h"

#include "app/Animations.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"

namespace {

// The most a pupil leaves its rest on either axis, in points, as iMover clamps to it.
constexpr float kEyeLean = 5;

}  // namespace

void EyeLens::find(engine::Node* rig, Rig kind) {
  engine::Node* lens = nullptr;
  if (rig && kind == Rig::Cook) {
    lens = engine::findNodeByNamePath(rig, {"mainBodyBone", "headBone", "Bone_1", "lenz_8"});
  } else if (rig) {
    lens = engine::findNodeByNamePath(rig, {"mainBone", "headBone", "eye", "lenz"});
  }
  lens_ = lens;
  rest_ = lens ? lens->position() : engine::Vec2();
}

void EyeLens::lookAt(engine::Vec2 point) {
  if (engine::Node* lens = lens_.get()) Animations::iMover(kEyeLean, lens, rest_, point);
}

void EyeLens::lookAhead() {
  if (engine::Node* lens = lens_.get()) lens->setPosition(rest_);
}
