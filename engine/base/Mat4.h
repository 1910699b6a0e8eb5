#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// Column-major 4x4 transform; nodes keep a full matrix so that a turn about the vertical
// axis can be drawn in perspective.
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Mat4 identity() { return {}; }
  static Mat4 translation(float x, float y, float z = 0);
  static Mat4 scaling(float x, float y, float z = 1);
  // Angles in degrees. In the 2-D plane a positive angle turns clockwise, as the scenes expect.
  static Mat4 rotationClockwise(float degrees);
  static Mat4 rotationAboutX(float degrees);
  static Mat4 rotationAboutY(float degrees);

  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec2 transformPoint(Vec2 p) const;
  // Axis-aligned box around the transformed corners of r (z dropped).
  Rect transformRect(const Rect& r) const;
  Mat4 inverse() const;
  bool operator==(const Mat4&) const = default;
};

}  // namespace engine
