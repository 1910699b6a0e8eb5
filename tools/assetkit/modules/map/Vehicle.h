#pragma once

#include <string>

#include "formats/SceneNode.h"

// The cake delivery car that drives to the chosen stop. Its node stands at the middle of its
// wheels on the road, facing right; "chassis" is the hub of the back wheel, so turning it
// lifts the front. Layer.csb and Layer1.csb animate these children of whatever node they are
// run on, never the node itself, which keeps its place on the map.
namespace vehicle {

inline constexpr const char* kChassis = "chassis";
inline constexpr const char* kBody = "chassis/body";
inline constexpr const char* kBackWheel = "chassis/wheelBack";
inline constexpr const char* kFrontWheel = "chassis/wheelFront";
inline constexpr const char* kPuffs[] = {"puff1", "puff2"};

// The back wheel's hub from the node's origin, and the front wheel from the back one.
inline constexpr double kHubX = -30, kHubY = 14, kWheelBase = 60;

SceneNode tree(const std::string& name);

}  // namespace vehicle
