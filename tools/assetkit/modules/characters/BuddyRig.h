#pragma once

#include <string>

#include "formats/SceneNode.h"
#include "formats/SceneTimeline.h"

// "Skeleton.csb", the child: bones are named nodes under "mainBone", which stands at the feet
// 150 to the right of the file's origin. The pupils are "mainBone/headBone/eye/lenz"; the
// closed eyes are "Sprite_3" and "Sprite_4" on the head.
namespace buddy {

inline constexpr const char* kPictures = "Skeleton/";
inline constexpr double kNeckY = 850;
inline constexpr double kArmRest = 8;

inline std::string picture(const std::string& name) {
  return kPictures + name + ".png";
}

SceneNode rigTree();
// "mainMenu" 0-119, "nickAnim" 120-299, "lipsAnim" 300-359, at 60 frames a second.
SceneTimeline rigTimeline();

}  // namespace buddy
