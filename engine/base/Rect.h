/*
 * A rectangle kept as a corner and a size, from which edges and centres are worked out on each
 * call. Both tests treat edges as inclusive and expect sizes that are not negative.
 */
#pragma once

#include <algorithm>

#include "engine/base/Vec2.h"

namespace engine {

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float minX() const { return origin.x; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  // Edges count as inside, so a tap on the border of an item hits it.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Apart only when a gap lies between them: x spans 0 to 10 and 10 to 15 still meet, since 10 <
  // 10 is false.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
