#include "modules/characters/BuddyRig.h"

namespace buddy {
namespace {
// The arm picture (120 x 330) hangs from a shoulder 36 below its top edge.
constexpr double kArmAnchorY = 1 - 36.0 / 330;
constexpr double kShoulderX = 160, kShoulderY = 790;

SceneNode eyes() {
  // A third of the size inside a bone scaled by three, so the game's small pupil steps show.
  SceneNode lenz = SceneNode::node("lenz");
  lenz.add(SceneNode::sprite("pupilRight", picture("pupil")).position(-33, 0).scale(1.0 / 3));
  lenz.add(SceneNode::sprite("pupilLeft", picture("pupil")).position(33, 0).scale(1.0 / 3));
  SceneNode eye = SceneNode::node("eye").position(0, 280).scale(3).z(1);
  eye.add(SceneNode::sprite("whiteRight", picture("eyeWhite")).position(-33, 0).scale(1.0 / 3));
  eye.add(SceneNode::sprite("whiteLeft", picture("eyeWhite")).position(33, 0).scale(1.0 / 3));
  eye.add(lenz);
  return eye;
}

SceneNode head() {
  SceneNode bone = SceneNode::node("headBone").position(0, kNeckY).z(3);
  bone.add(SceneNode::sprite("face", picture("head")).position(0, 265));
  bone.add(eyes());
  bone.add(SceneNode::sprite("Sprite_3", picture("eyeClosed")).position(-100, 280).opacity(0).z(2));
  bone.add(SceneNode::sprite("Sprite_4", picture("eyeClosed")).position(100, 280).opacity(0).z(2));
  bone.add(SceneNode::sprite("mouth", picture("mouthSmile")).position(0, 150).z(2));
  bone.add(SceneNode::sprite("partyHat", picture("partyHat")).position(80, 540).rotation(16).z(3));
  return bone;
}

SceneNode arm(const std::string& name, double side) {
  SceneNode bone =
      SceneNode::node(name).position(side * kShoulderX, kShoulderY).rotation(-side * kArmRest).z(4);
  bone.add(SceneNode::sprite("arm", picture("arm")).anchor(0.5, kArmAnchorY).scale(side, 1));
  bone.add(
      SceneNode::sprite("hand", picture("hand")).position(0, -318).rotation(180).scale(side, 1));
  return bone;
}
}  // namespace

SceneNode rigTree() {
  SceneNode body = SceneNode::node("mainBone").position(150, 0);
  body.add(SceneNode::sprite("legs", picture("legs")).position(0, 220));
  body.add(SceneNode::sprite("shirt", picture("shirt")).anchor(0.5, 0).position(0, 410).z(1));
  // Between the chin and the shirt, under the head, which turns about the neck's middle.
  body.add(SceneNode::sprite("neck", picture("neck")).position(0, 875).z(2));
  body.add(head());
  body.add(arm("armRightBone", -1));
  body.add(arm("armLeftBone", 1));
  // Over the sleeves' tops, so the arms come out of the shirt at any turn.
  for (double side : {-1.0, 1.0})
    body.add(SceneNode::sprite(side < 0 ? "shoulderRight" : "shoulderLeft", picture("shoulder"))
                 .position(side * kShoulderX, kShoulderY - 8)
                 .scale(side, 1)
                 .z(5));
  SceneNode root = SceneNode::node("Skeleton");
  root.add(body);
  return root;
}

}  // namespace buddy
