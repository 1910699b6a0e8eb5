/*
 * Works out how much of a target a triangle covers, as an area and not as a count of pixel
 * centres. coveredPixels answers directly when the corners' bounding box lies wholly outside or
 * wholly inside the target. Otherwise the triangle passes through four clips, one for each side,
 * each taking the polygon the last one left, and area measures what remains.
 */
#include "engine/render/TriangleCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// A triangle clipped by four lines has at most seven corners.
struct Polygon {
  std::array<Vec2, 8> corners;
  int count = 0;
};

// Adds the cross products of neighbouring corners, the last paired with the first. The winding
// decides the sum's sign, so fabs makes both windings count alike: (0, 0), (4, 0), (0, 2) sum to 8
// and give 4. No corners give 0.
float area(const Polygon& polygon) {
  float twice = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 p = polygon.corners[static_cast<size_t>(i)];
    const Vec2 q = polygon.corners[static_cast<size_t>((i + 1) % polygon.count)];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2;
}

// Keeps the part of the polygon where inside(point) >= 0; inside is linear along an edge.
template <class Inside>
Polygon clip(const Polygon& polygon, Inside inside) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 p = polygon.corners[static_cast<size_t>(i)];
    const Vec2 q = polygon.corners[static_cast<size_t>((i + 1) % polygon.count)];
    const float dp = inside(p);
    const float dq = inside(q);
    if (dp >= 0) kept.corners[static_cast<size_t>(kept.count++)] = p;
    // The edge crosses the line here, so dp and dq differ and the division has no zero below it:
    // dp 3 and dq -1 put the new corner at t = 0.75.
    if ((dp >= 0) != (dq >= 0)) {
      const float t = dp / (dp - dq);
      kept.corners[static_cast<size_t>(kept.count++)] = {p.x + (q.x - p.x) * t,
                                                         p.y + (q.y - p.y) * t};
    }
  }
  return kept;
}

}  // namespace

float coveredPixels(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                    Size target) {
  Polygon polygon;
  polygon.corners[0] = {a.x, a.y};
  polygon.corners[1] = {b.x, b.y};
  polygon.corners[2] = {c.x, c.y};
  polygon.count = 3;
  const auto [minX, maxX] = std::minmax({a.x, b.x, c.x});
  const auto [minY, maxY] = std::minmax({a.y, b.y, c.y});
  // Most triangles lie wholly inside or wholly outside.
  if (maxX <= 0 || maxY <= 0 || minX >= target.width || minY >= target.height) return 0;
  if (minX >= 0 && minY >= 0 && maxX <= target.width && maxY <= target.height) return area(polygon);
  polygon = clip(polygon, [](Vec2 p) { return p.x; });
  polygon = clip(polygon, [&](Vec2 p) { return target.width - p.x; });
  polygon = clip(polygon, [](Vec2 p) { return p.y; });
  polygon = clip(polygon, [&](Vec2 p) { return target.height - p.y; });
  return area(polygon);
}

}  // namespace engine
