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

inline std::string picture(const std::string& name) {
  return kPictures + name + ".png";
}

SceneNode rigTree();
// "mainMenu" 0-119, "welcomeNote" 120-299, "Breathing" 300-419, at 60 frames a second.
SceneTimeline rigTimeline();

}  // namespace cook
