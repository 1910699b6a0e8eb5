#include <vector>

#include "modules/characters/BuddyRig.h"
#include "modules/characters/RigMotion.h"

namespace buddy {
namespace {
constexpr const char* kBody = "mainBone";
constexpr const char* kHead = "mainBone/headBone";
constexpr const char* kShirt = "mainBone/shirt";
constexpr const char* kMouth = "mainBone/headBone/mouth";
constexpr const char* kRightArm = "mainBone/armRightBone";
constexpr const char* kLeftArm = "mainBone/armLeftBone";
// The right arm raised for waving, its hand beside the head.
constexpr double kWaveUp = 156;
const std::vector<std::string> kLids{"mainBone/headBone/Sprite_3", "mainBone/headBone/Sprite_4"};

std::vector<rig::PairKey> headHeights(const std::vector<rig::Key>& drops) {
  std::vector<rig::PairKey> keys;
  for (const rig::Key& key : drops) keys.push_back({key.frame, 0, kNeckY - key.value});
  return keys;
}

void mouthPictures(SceneTimeline& timeline, const std::vector<std::pair<int, const char*>>& keys) {
  std::vector<std::pair<int, std::string>> pictures;
  for (const auto& [frame, name] : keys) pictures.emplace_back(frame, picture(name));
  rig::pictures(timeline, kMouth, pictures);
}

// A happy idle: a gentle sway, a breath and swinging arms.
void mainMenu(SceneTimeline& timeline) {
  rig::scalar(timeline, kBody, "rotation", rig::swing(0, 119, 0, 1.5, 1));
  rig::pair(timeline, kShirt, "scale", {{0, 1, 1}, {60, 1.015, 1.02}, {119, 1, 1}});
  rig::scalar(timeline, kHead, "rotation", rig::swing(0, 119, 0, -3, 1));
  rig::pair(timeline, kHead, "position", headHeights({{0, 0}, {60, -6}, {119, 0}}));
  rig::scalar(timeline, kRightArm, "rotation", rig::swing(0, 119, kArmRest, 4, 1));
  rig::scalar(timeline, kLeftArm, "rotation", rig::swing(0, 119, -kArmRest, 4, 1));
  rig::blink(timeline, kLids, 0, 119, {70});
  mouthPictures(timeline, {{0, "mouthSmile"}, {119, "mouthSmile"}});
}

// The head tilts a little towards the waving hand, nods twice and tilts to the other side,
// while the right hand waves up beside the head (the menu's play button sits where it would
// hang).
void nickAnim(SceneTimeline& timeline) {
  rig::scalar(timeline, kHead, "rotation",
              {{120, 0}, {146, -5}, {176, -5}, {200, 0}, {250, 0}, {264, 8}, {284, 8}, {299, 0}});
  rig::pair(timeline, kHead, "position",
            headHeights({{120, 0}, {200, 0}, {211, 18}, {223, 0}, {235, 18}, {247, 0}, {299, 0}}));
  rig::scalar(timeline, kBody, "rotation", {{120, 0}, {160, -1.5}, {200, 0}, {270, 1.5}, {299, 0}});
  rig::scalar(timeline, kRightArm, "rotation", rig::swing(120, 299, kWaveUp, 4, 4));
  rig::scalar(timeline, kLeftArm, "rotation", rig::swing(120, 299, -kArmRest, 3, 1));
  mouthPictures(
      timeline,
      {{120, "mouthSmile"}, {204, "mouthGrin"}, {258, "mouthSmile"}, {299, "mouthSmile"}});
  rig::blink(timeline, kLids, 120, 299, {168, 256});
}

// Munching or speaking: the mouth opens and closes and the head bobs with every bite; the
// waving hand is down for it, and played once it ends on a smile, not with the mouth open.
void lipsAnim(SceneTimeline& timeline) {
  rig::scalar(timeline, kRightArm, "rotation", {{300, kArmRest}, {359, kArmRest}});
  rig::scalar(timeline, kLeftArm, "rotation", {{300, -kArmRest}, {359, -kArmRest}});
  mouthPictures(timeline, {{300, "mouthOpen"},
                           {308, "mouthChew"},
                           {316, "mouthOpen"},
                           {324, "mouthChew"},
                           {332, "mouthOpen"},
                           {340, "mouthChew"},
                           {350, "mouthOpen"},
                           {359, "mouthSmile"}});
  rig::pair(timeline, kHead, "position",
            headHeights(
                {{300, 0}, {308, 7}, {316, 0}, {324, 7}, {332, 0}, {340, 7}, {350, 0}, {359, 0}}));
  rig::scalar(timeline, kHead, "rotation", rig::swing(300, 359, 0, 2, 1));
}
}  // namespace

SceneTimeline rigTimeline() {
  SceneTimeline timeline(60);
  timeline.animation("mainMenu", 0, 119)
      .animation("nickAnim", 120, 299)
      .animation("lipsAnim", 300, 359)
      .length(359);
  mainMenu(timeline);
  nickAnim(timeline);
  lipsAnim(timeline);
  return timeline;
}

}  // namespace buddy
