#include "modules/map/MapLayout.h"

#include <algorithm>
#include <cmath>

namespace mapLayout {
using shape::Point;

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
  constexpr double kFromTheButton = 100;
  // A car takes about 100 points of road, so where the next stop is nearer than this the car
  // waits on the way in instead, arriving.
  constexpr double kRoomForACar = 175;
  const std::vector<Point> way = road();
  const Point stop = way[index + 2], next = way[index + 3];
  const bool nextIsAStop = index + 1 < kStops;
  const bool crowded = nextIsAStop && std::hypot(next.x - stop.x, next.y - stop.y) < kRoomForACar;
  const Point from = crowded ? way[index + 1] : stop, to = crowded ? stop : next;
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  // Never nearer the stop at the other end than this stop's own button.
  const double room = nextIsAStop ? length / 2 : length;
  const double along = std::min(kFromTheButton, room) * (crowded ? -1 : 1);
  return {{std::round(stop.x + dx / length * along), std::round(stop.y + dy / length * along) - 18},
          dx < 0};
}

const std::vector<Tree>& trees() {
  static const std::vector<Tree> kTrees = {
      {{200, 236}, false, 0.7}, {{476, 140}, true, 0.6},   {{590, 250}, false, 0.65},
      {{50, 290}, true, 0.7},   {{362, 440}, false, 0.55}, {{34, 500}, false, 0.62},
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
