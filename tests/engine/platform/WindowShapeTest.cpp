#include "engine/platform/WindowShape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Size kPortrait{640, 960};

::testing::Message describe(Size size) {
  return ::testing::Message() << size.width << "x" << size.height;
}

TEST(WindowShapeTest, AWindowFitsNinetyPercentOfTheScreenInItsShape) {
  const struct {
    Size shape;
    Size screen;
    Size expected;
  } cases[] = {
      // A laptop's screen under a taskbar, an unframed one, a 4K one: the height decides.
      {kPortrait, {1920, 1040}, {624, 936}},
      {kPortrait, {1280, 1024}, {614, 921}},
      {kPortrait, {3840, 2160}, {1296, 1944}},
      // A portrait screen: the width decides.
      {kPortrait, {800, 1280}, {720, 1080}},
      {{1080, 1920}, {1920, 1080}, {546, 972}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.screen));
    EXPECT_EQ(windowFittingArea(c.shape, c.screen, 0.9f), c.expected)
        << describe(windowFittingArea(c.shape, c.screen, 0.9f));
  }
}

TEST(WindowShapeTest, ADraggedWindowKeepsItsShapeByTheSideThePlayerChangedMore) {
  const Size screen{1920, 1040};
  const struct {
    Size before;
    Size dragged;
    Size expected;
  } cases[] = {
      {{624, 936}, {650, 936}, {650, 975}},
      {{624, 936}, {624, 600}, {400, 600}},
      // A corner: the height changed by more.
      {{624, 936}, {700, 800}, {533, 800}},
      // Wider than the screen's height allows: as large as fits.
      {{624, 936}, {750, 936}, {693, 1040}},
      // Already in shape, or within a point of it: left as it is.
      {{624, 936}, {400, 600}, {400, 600}},
      {{624, 936}, {401, 600}, {401, 600}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.dragged));
    const Size shaped = windowKeepingShape(kPortrait, c.before, c.dragged, screen);
    EXPECT_EQ(shaped, c.expected) << describe(shaped);
  }
}

}  // namespace
}  // namespace engine
