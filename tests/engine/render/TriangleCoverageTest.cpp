/*
 * Checks over a table of triangles that coveredPixels gives the area, in pixels, of the part of a
 * triangle that lies within the target.
 */
#include "engine/render/TriangleCoverage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The expected pixels are the clipped area. The triangle half across the left edge has an area of
// 200, but right of x = 0 only a corner with legs of 10 and 10 remains, which is 50.
struct Case {
  const char* what;
  Vec2 a, b, c;
  float pixels;
};

// On a 100 x 50 target.
const Case kCases[] = {
    {"wholly inside", {10, 10}, {30, 10}, {10, 30}, 200},
    {"wholly left of the target", {-30, 10}, {-10, 10}, {-30, 30}, 0},
    {"wholly below the target", {10, 60}, {30, 60}, {10, 90}, 0},
    {"half across the left edge", {-10, 0}, {10, 0}, {-10, 20}, 50},
    {"larger than the target on every side", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 5000},
    {"degenerate", {10, 10}, {20, 20}, {30, 30}, 0},
};

TEST(TriangleCoverageTest, CountsOnlyThePixelsInsideTheTarget) {
  for (const Case& c : kCases) {
    const DeviceVertex a{c.a.x, c.a.y, {}, 0, 0};
    const DeviceVertex b{c.b.x, c.b.y, {}, 0, 0};
    const DeviceVertex v{c.c.x, c.c.y, {}, 0, 0};
    EXPECT_NEAR(coveredPixels(a, b, v, {100, 50}), c.pixels, 0.01f) << c.what;
    // Winding does not matter.
    EXPECT_NEAR(coveredPixels(v, b, a, {100, 50}), c.pixels, 0.01f) << c.what;
  }
}

}  // namespace
}  // namespace engine
