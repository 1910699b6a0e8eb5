#pragma once

#include <array>
#include <vector>

#include "draw/Shapes.h"

// Where things stand on the step map, in design points (origin at the bottom left). The
// landscape picture, the scene file and the review preview all read these, so the road, the
// buttons and the vehicles stay together. The toolbar keeps x 510 to 610, y 10 to 190 free.
namespace mapLayout {

inline constexpr int kStops = 10;

// Stop n of the road is "Button_n" and "carn"; the road runs from 1 at the bottom to 10.
const std::array<shape::Point, kStops>& stops();
// The road's middle line, from the bottom edge through every stop to the party tent on the
// horizon.
std::vector<shape::Point> road();

// The vehicle waiting at a stop (index 0 to 9) stands on the road just past its button,
// facing the way on, or just before it where the next stop is close; it never hides a number.
struct VehicleSpot {
  shape::Point wheels;
  bool facesLeft;
};
VehicleSpot vehicleSpot(int index);

struct Tree {
  shape::Point foot;
  bool pine;
  double scale;
};
const std::vector<Tree>& trees();
// Clouds drift in the sky above the hills; the shade crosses the meadow.
const std::vector<shape::Point>& clouds();

inline constexpr shape::Point kPond{548, 430};
inline constexpr shape::Point kWindmill{78, 640};
inline constexpr shape::Point kSun{568, 900};
inline constexpr shape::Point kTent{374, 884};
inline constexpr double kHorizon = 856;

// Image coordinates (y down) of a design point, for drawing on the 640 x 960 landscape.
inline shape::Point onImage(shape::Point p) {
  return {p.x, 960 - p.y};
}

}  // namespace mapLayout
