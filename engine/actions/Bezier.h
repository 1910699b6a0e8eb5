#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// The two control points and the end point of a cubic bezier; the start is where the node
// is when the action starts.
struct BezierPath {
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};

// The point at t on the cubic bezier from start through the path; the end exactly at 1.
inline Vec2 bezierPoint(Vec2 start, const BezierPath& path, double t) {
  if (t == 1) return path.end;
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {
      static_cast<float>(a * start.x + b * path.control1.x + c * path.control2.x + d * path.end.x),
      static_cast<float>(a * start.y + b * path.control1.y + c * path.control2.y + d * path.end.y)};
}

}  // namespace engine
