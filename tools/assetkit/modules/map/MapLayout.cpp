#include "modules/map/MapLayout.h"

#include <cmath>

namespace mapLayout {

const std::array<shape::Point, kStops>& stops() {
  static const std::array<shape::Point, kStops> kButtons = {{
      {112, 152},
      {300, 118},
      {446, 262},
      {290, 356},
      {134, 448},
      {232, 590},
      {430, 528},
      {530, 664},
      {356, 770},
      {150, 790},
  }};
  return kButtons;
}

std::vector<shape::Point> road() {
  std::vector<shape::Point> points{{-40, 60}, {30, 90}};
  for (const shape::Point& stop : stops()) points.push_back(stop);
  points.push_back({262, 846});
  points.push_back({362, 870});
  return points;
}

VehicleSpot vehicleSpot(int index) {
  constexpr double kPastTheButton = 100;
  const std::vector<shape::Point> way = road();
  const shape::Point stop = way[index + 2], next = way[index + 3];
  const double dx = next.x - stop.x, dy = next.y - stop.y;
  const double length = std::hypot(dx, dy);
  return {{stop.x + dx / length * kPastTheButton, stop.y + dy / length * kPastTheButton - 18},
          dx < 0};
}

const std::vector<Tree>& trees() {
  static const std::vector<Tree> kTrees = {
      {{200, 236}, false, 0.7}, {{476, 140}, true, 0.6},   {{590, 250}, false, 0.65},
      {{50, 290}, true, 0.7},   {{362, 440}, false, 0.55}, {{44, 540}, false, 0.7},
      {{336, 650}, true, 0.55}, {{604, 540}, true, 0.6},   {{464, 818}, false, 0.6},
      {{604, 770}, true, 0.55}, {{60, 866}, true, 0.45},
  };
  return kTrees;
}

const std::vector<shape::Point>& clouds() {
  static const std::vector<shape::Point> kClouds = {{110, 916}, {236, 940}, {500, 910}};
  return kClouds;
}

}  // namespace mapLayout
