/*
 * Builds, combines, applies and inverts the transforms that place nodes. Element (row, column)
 * sits at m[column * 4 + row], so the x, y and z offsets are in 12 to 14. Points are columns on
 * the right of the matrix, which makes the right-hand factor of a product act first. The builders
 * start from the identity that a default Mat4 holds and set only the elements they need.
 */
#include "engine/base/Mat4.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
}  // namespace

Mat4 Mat4::translation(float x, float y, float z) {
  Mat4 t;
  t.m[12] = x;
  t.m[13] = y;
  t.m[14] = z;
  return t;
}

Mat4 Mat4::scaling(float x, float y, float z) {
  Mat4 s;
  s.m[0] = x;
  s.m[5] = y;
  s.m[10] = z;
  return s;
}

// The sine signs are those of a clockwise turn with y pointing up: 90 degrees takes (1, 0) to (0,
// -1).
Mat4 Mat4::rotationClockwise(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.m[0] = c;
  r.m[1] = -s;
  r.m[4] = s;
  r.m[5] = c;
  return r;
}

// A turn of 90 degrees takes the y axis (0, 1, 0) to (0, 0, 1), leaving x alone.
Mat4 Mat4::rotationAboutX(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.m[5] = c;
  r.m[6] = s;
  r.m[9] = -s;
  r.m[10] = c;
  return r;
}

// A turn of 90 degrees takes the x axis (1, 0, 0) to (0, 0, -1), leaving y alone.
Mat4 Mat4::rotationAboutY(float degrees) {
  const float c = std::cos(radians(degrees));
  const float s = std::sin(radians(degrees));
  Mat4 r;
  r.m[0] = c;
  r.m[2] = -s;
  r.m[8] = s;
  r.m[10] = c;
  return r;
}

// Each result column is this matrix applied to the same column of o. Order matters:
// translation(10, 0) * scaling(2, 2) takes x 3 to 16, scaling first, while the reverse product
// gives 26. The result goes to a separate matrix, so multiplying one by itself works.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int col = 0; col < 4; ++col) {
    const float* b = &o.m[static_cast<size_t>(col) * 4];
    for (int row = 0; row < 4; ++row) {
      out.m[static_cast<size_t>(col * 4 + row)] =
          m[static_cast<size_t>(row)] * b[0] + m[static_cast<size_t>(4 + row)] * b[1] +
          m[static_cast<size_t>(8 + row)] * b[2] + m[static_cast<size_t>(12 + row)] * b[3];
    }
  }
  return out;
}

// Takes w as 1 and neither computes the resulting w nor divides by it, so a perspective matrix
// would not be projected correctly by this.
Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The point is taken to lie at z 0, so the third column plays no part.
Vec2 Mat4::transformPoint(Vec2 p) const {
  return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
}

// All four corners are needed because a turn can make any of them the extreme one. A box at the
// origin, 2 wide and 1 high, turned 90 degrees clockwise spans x 0 to 1 and y -2 to 0, giving {0,
// -2, 1, 2}.
Rect Mat4::transformRect(const Rect& r) const {
  const Vec2 corners[4] = {
      transformPoint(Vec2{r.minX(), r.minY()}), transformPoint(Vec2{r.maxX(), r.minY()}),
      transformPoint(Vec2{r.minX(), r.maxY()}), transformPoint(Vec2{r.maxX(), r.maxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion; a singular matrix (scale 0) yields the identity so that callers
  // converting a touch into a collapsed node get a harmless point rather than NaNs.
  const auto& a = m;
  // Filled with the transposed cofactors, still to be divided by the determinant. For scaling(2,
  // 4), inv[0] is 4 and the determinant 8, which gives the expected 0.5.
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses the cofactors of the first column, so the determinant costs four more products.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The empty braces give the identity through the member's default values. The limit applies to
  // the determinant, not to one scale: 0.001 on both axes gives about 1e-6 and is inverted, while
  // 1e-7 on both gives about 1e-14 and counts as singular.
  if (std::fabs(det) < 1e-12f) return {};
  Mat4 out;
  for (int i = 0; i < 16; ++i) out.m[i] = inv[i] / det;
  return out;
}

}  // namespace engine
