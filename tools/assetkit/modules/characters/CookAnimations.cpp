#include <cmath>
#include <numbers>
#include <vector>

#include "modules/characters/CookRig.h"
#include "modules/characters/RigMotion.h"

namespace cook {
namespace {
constexpr const char* kBody = "mainBodyBone";
constexpr const char* kHead = "mainBodyBone/headBone";
constexpr const char* kCapBone = "mainBodyBone/capBone";
constexpr const char* kApron = "mainBodyBone/capBone/apronSlot";
constexpr const char* kMouth = "mainBodyBone/headBone/mouth";
constexpr const char* kBagArm = "mainBodyBone/armRightBone";
constexpr const char* kBag = "mainBodyBone/armRightBone/foreArmRightBone/pipingBag";
constexpr const char* kWaveArm = "mainBodyBone/armLeftBone";
constexpr const char* kWaveForearm = "mainBodyBone/armLeftBone/foreArmLeftBone";
const std::vector<std::string> kLids{"mainBodyBone/headBone/eyeCloseRight",
                                     "mainBodyBone/headBone/eyeCloseLeft"};

struct HeadKey {
  int frame;
  double turn;
  double rise;
};

// Clockwise by the angle in degrees, as the engine turns nodes.
rig::PairKey turned(int frame, double x, double y, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {frame, x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)};
}

// The head turns about the neck; the cap bone follows it exactly, and the apron under it is
// turned back so that it stays still on the body.
void headMotion(SceneTimeline& timeline, const std::vector<HeadKey>& keys) {
  std::vector<rig::Key> headTurn, capTurn, apronTurn;
  std::vector<rig::PairKey> headPlace, capPlace, apronPlace;
  for (const HeadKey& key : keys) {
    headTurn.push_back({key.frame, key.turn});
    headPlace.push_back({key.frame, 0, kNeckY + key.rise});
    const rig::PairKey offset = turned(key.frame, 0, kHeadCentre, key.turn);
    const double capX = offset.x, capY = kNeckY + key.rise + offset.y;
    capTurn.push_back({key.frame, key.turn - 90});
    capPlace.push_back({key.frame, capX, capY});
    apronTurn.push_back({key.frame, 90 - key.turn});
    apronPlace.push_back(turned(key.frame, -capX, kApronY - capY, 90 - key.turn));
  }
  rig::scalar(timeline, kHead, "rotation", headTurn);
  rig::pair(timeline, kHead, "position", headPlace);
  rig::scalar(timeline, kCapBone, "rotation", capTurn);
  rig::pair(timeline, kCapBone, "position", capPlace);
  rig::scalar(timeline, kApron, "rotation", apronTurn);
  rig::pair(timeline, kApron, "position", apronPlace);
}

void bodyBob(SceneTimeline& timeline, const std::vector<rig::Key>& heights) {
  std::vector<rig::PairKey> keys;
  for (const rig::Key& key : heights) keys.push_back({key.frame, 0, key.value});
  rig::pair(timeline, kBody, "position", keys);
}

// A friendly idle: a small bob and a slow sway of the head.
void mainMenu(SceneTimeline& timeline) {
  bodyBob(timeline, {{0, 0}, {60, 6}, {119, 0}});
  headMotion(timeline, {{0, 0, 0}, {30, 2.5, 2}, {60, 0, 0}, {90, -2.5, 2}, {119, 0, 0}});
  rig::scalar(timeline, kBagArm, "rotation", rig::swing(0, 119, 0, -3, 1));
  rig::scalar(timeline, kWaveArm, "rotation", rig::swing(0, 119, 0, 4, 1));
  rig::scalar(timeline, kWaveForearm, "rotation", rig::swing(0, 119, 0, -5, 1));
  rig::blink(timeline, kLids, 0, 119, {84});
  rig::pictures(timeline, kMouth, {{0, picture("mouthSmile")}, {119, picture("mouthSmile")}});
}

// Hello! The free hand comes up beside the cheek, the elbow down so that the hand stays on
// the screen wherever the cook stands, and waves while the cook talks. It is down again before
// the two seconds after which the scenes start "Breathing".
void welcomeNote(SceneTimeline& timeline) {
  rig::scalar(timeline, kWaveArm, "rotation",
              {{120, 0, "backOut"}, {138, -10}, {212, -10}, {232, 0}, {299, 0}});
  // The forearm folds up in front of the chest, not out to the side.
  rig::scalar(timeline, kWaveForearm, "rotation",
              {{120, 0},
               {138, 186},
               {148, 176},
               {158, 196},
               {168, 176},
               {178, 196},
               {188, 176},
               {198, 196},
               {212, 186},
               {232, 0},
               {299, 0}});
  headMotion(timeline, {{120, 0, 0}, {146, 5, 4}, {210, 5, 4}, {236, 0, 0}, {299, 0, 0}});
  bodyBob(timeline, {{120, 0}, {150, 8}, {180, 0}, {210, 8}, {236, 0}, {299, 0}});
  rig::pictures(timeline, kMouth,
                {{120, picture("mouthSmile")},
                 {134, picture("mouthTalk")},
                 {146, picture("mouthGrin")},
                 {158, picture("mouthTalk")},
                 {172, picture("mouthOpen")},
                 {184, picture("mouthTalk")},
                 {198, picture("mouthGrin")},
                 {214, picture("mouthTalk")},
                 {230, picture("mouthGrin")},
                 {252, picture("mouthSmile")},
                 {299, picture("mouthSmile")}});
  rig::blink(timeline, kLids, 120, 299, {272});
}

// The chest rises and falls; at the top of the breath the cook squeezes the piping bag.
void breathing(SceneTimeline& timeline) {
  bodyBob(timeline, {{300, 0}, {360, 10}, {419, 0}});
  headMotion(timeline, {{300, 0, 0}, {360, -1.5, 5}, {419, 0, 0}});
  rig::pair(timeline, "mainBodyBone/jacket", "scale",
            {{300, 1, 1}, {360, 1.02, 1.025}, {419, 1, 1}});
  rig::pair(timeline, kBag, "scale",
            {{300, 1, 1}, {330, 1, 1}, {345, 1.12, 0.9}, {365, 1, 1}, {419, 1, 1}});
  rig::scalar(timeline, kBagArm, "rotation", {{300, 0}, {345, 2}, {380, 0}, {419, 0}});
  // A wave cut short by the breath ends with the hand down, not stuck in the air.
  rig::scalar(timeline, kWaveArm, "rotation", {{300, 0}, {419, 0}});
  rig::scalar(timeline, kWaveForearm, "rotation", {{300, 0}, {419, 0}});
  rig::pictures(timeline, kMouth,
                {{300, picture("mouthSmile")},
                 {338, picture("mouthGrin")},
                 {372, picture("mouthSmile")},
                 {419, picture("mouthSmile")}});
  rig::blink(timeline, kLids, 300, 419, {396});
}
}  // namespace

SceneTimeline rigTimeline() {
  SceneTimeline timeline(60);
  timeline.animation("mainMenu", 0, 119)
      .animation("welcomeNote", 120, 299)
      .animation("Breathing", 300, 419)
      .length(419);
  mainMenu(timeline);
  welcomeNote(timeline);
  breathing(timeline);
  return timeline;
}

}  // namespace cook
