#include "modules/characters/CookRig.h"

namespace cook {
namespace {
constexpr double kSleeveAnchorY = 1 - kShoulderInSleeve / kSleeveHeight;
constexpr double kForearmAnchorY = 1 - (kElbowRadius + 6) / kForearmHeight;
constexpr double kShoulderX = 200, kShoulderY = 90;
constexpr double kElbowY = -kElbowDrop, kWristY = -185;
constexpr double kBagTurn = 35;

SceneNode eyes() {
  // Drawn at half size inside a bone scaled by two, so the small steps the game gives the
  // pupils read as a clear glance.
  SceneNode lenz = SceneNode::node("lenz_8").position(0, -3);
  lenz.add(SceneNode::sprite("pupilRight", picture("pupil")).position(-55, 0).scale(0.5));
  lenz.add(SceneNode::sprite("pupilLeft", picture("pupil")).position(55, 0).scale(0.5));
  SceneNode bone = SceneNode::node("Bone_1").position(0, 340).scale(2).z(1);
  bone.add(SceneNode::sprite("eyeWhiteRight", picture("eyeWhite")).position(-55, 0).scale(0.5));
  bone.add(SceneNode::sprite("eyeWhiteLeft", picture("eyeWhite")).position(55, 0).scale(0.5));
  bone.add(lenz);
  return bone;
}

SceneNode head() {
  SceneNode bone = SceneNode::node("headBone").position(0, kNeckY).z(3);
  bone.add(SceneNode::sprite("face", picture("head")).position(0, kHeadCentre));
  bone.add(eyes());
  bone.add(
      SceneNode::sprite("eyeCloseRight", picture("eyeClosed")).position(-110, 340).opacity(0).z(2));
  bone.add(
      SceneNode::sprite("eyeCloseLeft", picture("eyeClosed")).position(110, 340).opacity(0).z(2));
  bone.add(SceneNode::sprite("mouth", picture("mouthSmile")).position(0, 130).z(2));
  bone.add(SceneNode::sprite("moustache", picture("moustache")).position(0, 200).z(3));
  bone.add(SceneNode::sprite("nose", picture("nose")).position(0, 250).z(4));
  // The dirt the cook is washed clean of; the getting-ready step shows it.
  bone.add(SceneNode::sprite("dirt1", picture("dirtFace")).position(-175, 190).visible(false).z(5));
  bone.add(SceneNode::sprite("dirt2", picture("dirtChin")).position(120, 75).visible(false).z(5));
  return bone;
}

SceneNode dressSlots() {
  SceneNode bone =
      SceneNode::node("capBone").tag(17).position(0, kNeckY + kHeadCentre).rotation(-90).z(4);
  bone.add(
      SceneNode::sprite("capSlot", "").tag(48).position(392.94, 0.69).rotation(90).scale(0.95));
  bone.add(SceneNode::sprite("apronSlot", "")
               .tag(32)
               .position(kApronY - kNeckY - kHeadCentre, 0)
               .rotation(90));
  return bone;
}

SceneNode upperArm(const std::string& name, double side) {
  return SceneNode::sprite(name, picture("sleeve")).anchor(0.5, kSleeveAnchorY).scale(side, 1);
}

// Over the sleeve's top and under the forearm, so the arm comes out of the jacket at any turn
// and a raised hand stays in front of it; the picture is drawn for the left side.
SceneNode shoulder(const std::string& name, double side) {
  return SceneNode::sprite(name, picture("shoulder")).position(0, -4).scale(side, 1).z(1);
}

SceneNode forearm(const std::string& name, double side) {
  return SceneNode::sprite(name, picture("forearm")).anchor(0.5, kForearmAnchorY).scale(side, 1);
}

// The cook's right arm holds the piping bag the cream comes out of (tags 20, 21, 15).
SceneNode bagArm() {
  SceneNode bag = SceneNode::node("pipingBag").tag(15).position(0, kWristY).rotation(kBagTurn);
  bag.add(SceneNode::sprite("bag", picture("pipingBag")).position(5, -5));
  bag.add(SceneNode::sprite("fist", picture("fist")).position(0, 40).z(1));
  SceneNode lower =
      SceneNode::node("foreArmRightBone").tag(21).position(0, kElbowY).rotation(-kBagTurn).z(2);
  lower.add(forearm("foreArmRight", 1));
  lower.add(bag);
  SceneNode upper = SceneNode::node("armRightBone").tag(20).position(-kShoulderX, kShoulderY).z(5);
  upper.add(upperArm("upperArmRight", 1));
  upper.add(shoulder("shoulderRight", -1));
  upper.add(lower);
  return upper;
}

SceneNode wavingArm() {
  SceneNode lower = SceneNode::node("foreArmLeftBone").position(0, kElbowY).z(2);
  // The cuff over the wrist, so the hand comes out of the sleeve.
  lower.add(forearm("foreArmLeft", -1).z(1));
  lower.add(SceneNode::sprite("handLeft", picture("handOpen")).position(0, -228).rotation(180));
  SceneNode upper = SceneNode::node("armLeftBone").position(kShoulderX, kShoulderY).z(5);
  upper.add(upperArm("upperArmLeft", -1));
  upper.add(shoulder("shoulderLeft", 1));
  upper.add(lower);
  return upper;
}
}  // namespace

SceneNode rigTree() {
  SceneNode body = SceneNode::node("mainBodyBone").tag(16);
  body.add(SceneNode::sprite("trousers", picture("trousers")).position(0, -540));
  // Under the head and the jacket, filling the gap between the chin and the collar.
  body.add(SceneNode::sprite("neck", picture("neck")).position(0, kNeckY + 40));
  body.add(SceneNode::sprite("jacket", picture("jacket")).anchor(0.5, 0).position(0, -460).z(1));
  body.add(
      SceneNode::sprite("dirt3", picture("dirtJacket")).position(-130, -160).visible(false).z(2));
  body.add(SceneNode::sprite("dirt4", picture("dirtHem")).position(120, -370).visible(false).z(2));
  body.add(head());
  body.add(dressSlots());
  body.add(bagArm());
  body.add(wavingArm());

  SceneNode root = SceneNode::node("Skeleton1");
  root.add(body);
  return root;
}

}  // namespace cook
