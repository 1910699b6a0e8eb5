#pragma once

#include <string>

#include "formats/SceneNode.h"
#include "formats/SceneTimeline.h"

// "Skeleton1.csb", the cook: bones are named nodes under "mainBodyBone" (tag 16). The cap and
// apron slots hang from "capBone" (tag 17), a bone at the head's centre turned so that its x
// axis points up; the animations move it with the head so the cap stays on.
namespace cook {

inline constexpr const char* kPictures = "Skeleton1/";
inline constexpr double kNeckY = 130;
// The head's centre above the neck; "capBone" sits there.
inline constexpr double kHeadCentre = 300;
inline constexpr double kApronY = -280;
// The arm's pictures, whose sizes its pivots follow: the upper sleeve hangs from the shoulder
// 20 below its top edge and ends round the elbow, 200 lower; the forearm's elbow circle is
// centred on the same pivot, so the two turn as one sleeve.
inline constexpr double kShoulderInSleeve = 20, kElbowDrop = 200, kElbowRadius = 62;
inline constexpr double kSleeveElbowY = kShoulderInSleeve + kElbowDrop;
inline constexpr int kSleeveHeight = 288, kForearmWidth = 136, kForearmHeight = 260;

inline std::string picture(const std::string& name) {
  return kPictures + name + ".png";
}

SceneNode rigTree();
// "mainMenu" 0-119, "welcomeNote" 120-299, "Breathing" 300-419, at 60 frames a second.
SceneTimeline rigTimeline();

}  // namespace cook
