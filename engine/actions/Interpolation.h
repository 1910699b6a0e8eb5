#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace engine {

// Values between a start and an end at progress t, worked out in double. At t == 1 the
// result is the end exactly, so every action lands on its end state; t outside 0..1 (an
// overshooting ease) extrapolates, clamped to the range where the type has one.
inline float interpolate(float from, float to, double t) {
  if (t == 1) return to;
  return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

inline Vec2 interpolate(Vec2 from, Vec2 to, double t) {
  return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t)};
}

inline Vec3 interpolate(Vec3 from, Vec3 to, double t) {
  return {interpolate(from.x, to.x, t), interpolate(from.y, to.y, t), interpolate(from.z, to.z, t)};
}

inline uint8_t interpolate(uint8_t from, uint8_t to, double t) {
  const double value = from + (static_cast<double>(to) - from) * t;
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

inline Color3B interpolate(Color3B from, Color3B to, double t) {
  return {interpolate(from.r, to.r, t), interpolate(from.g, to.g, t), interpolate(from.b, to.b, t)};
}

}  // namespace engine
