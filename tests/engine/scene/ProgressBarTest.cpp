/*
 * Checks which part of a sprite a progress bar draws, and with which texture coordinates, at a
 * given percentage. A helper builds a bar over a plain 100 by 50 sprite, another runs it through a
 * Renderer into a recording device, and a third reduces the recorded corners to a rectangle that a
 * test can compare. The sprite and the device belong to the fixture, so building a new bar
 * replaces the sprite of the one before.
 */
#include "engine/scene/ProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/RecordingRenderDevice.h"

namespace engine {
namespace {

constexpr float kWidth = 100;
constexpr float kHeight = 50;

class ProgressBarTest : public EngineFixture {
 protected:
  // The values go to the setters unaltered, so a test can pass some that are out of range and see
  // what the bar makes of them.
  ProgressBar* makeBar(Vec2 midpoint, Vec2 rate, float percentage) {
    Image image;
    image.width = static_cast<int>(kWidth);
    image.height = static_cast<int>(kHeight);
    image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), 255);
    // Kept in the fixture so that a test can still change the sprite once the bar exists.
    sprite = Sprite::createWithTexture(Texture::createWithImage(std::move(image)));
    ProgressBar* bar = ProgressBar::create(sprite.get());
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(rate);
    bar->setPercentage(percentage);
    // Its bottom-left corner at the origin, so that what it draws reads in the sprite's points.
    bar->setPosition(kWidth / 2, kHeight / 2);
    return bar;
  }

  // What the bar sends to the device; design space and pixels match, y turned upwards.
  std::vector<DeviceVertex> drawn(ProgressBar* bar) {
    Renderer renderer;
    renderer.begin({640, 960}, {640, 960});
    bar->visit(renderer, Mat4::identity(), 255, Color3B::white());
    // The device outlives this call, so the draws of an earlier bar must go, or draws[0] would be
    // the wrong one.
    device.draws.clear();
    renderer.flush(device);
    if (device.draws.empty()) return {};
    EXPECT_EQ(device.draws.size(), 1u);
    std::vector<DeviceVertex> vertices = device.draws[0].vertices;
    // The device counts y down from the top of a target 960 high: a vertex at 935 becomes 25.
    for (DeviceVertex& v : vertices) v.y = 960 - v.y;
    return vertices;
  }

  static Rect extent(const std::vector<DeviceVertex>& vertices) {
    // An empty list leaves these start values in place and gives a negative size, so a bar that
    // draws nothing cannot match an expected rectangle.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DeviceVertex& v : vertices) {
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  RefPtr<Sprite> sprite;
  RecordingRenderDevice device;
};

TEST_F(ProgressBarTest, DrawsThePartOfTheSpriteThatThePercentageReveals) {
  struct Case {
    const char* name;
    Vec2 midpoint;
    Vec2 rate;
    Rect half;  // shown at 50 percent, in the sprite's points
  };
  // A rate of 1 shrinks that axis with the percentage and 0 leaves it whole, while the midpoint
  // decides where the rest is cut off. Across from the centre, the width at 50 percent is 100 *
  // 0.5 = 50 and the left edge 0.5 * (100 - 50) = 25. From the top, the height is 25 and the
  // bottom edge 1 * (50 - 25) = 25.
  const Case cases[] = {
      {"from the left", {0, 0.5f}, {1, 0}, {0, 0, 50, 50}},
      {"from the right", {1, 0.5f}, {1, 0}, {50, 0, 50, 50}},
      {"from the centre across", {0.5f, 0.5f}, {1, 0}, {25, 0, 50, 50}},
      {"from the bottom", {0.5f, 0}, {0, 1}, {0, 0, 100, 25}},
      {"from the top", {0.5f, 1}, {0, 1}, {0, 25, 100, 25}},
      {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, {25, 12.5f, 50, 25}},
      {"from the bottom-left corner", {0, 0}, {1, 1}, {0, 0, 50, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // At zero there is no draw at all, rather than a quad without area.
    EXPECT_TRUE(drawn(makeBar(c.midpoint, c.rate, 0)).empty());

    const std::vector<DeviceVertex> half = drawn(makeBar(c.midpoint, c.rate, 50));
    ASSERT_EQ(half.size(), 4u);
    const Rect shown = extent(half);
    EXPECT_NEAR(shown.origin.x, c.half.origin.x, 1e-3f);
    EXPECT_NEAR(shown.origin.y, c.half.origin.y, 1e-3f);
    EXPECT_NEAR(shown.size.width, c.half.size.width, 1e-3f);
    EXPECT_NEAR(shown.size.height, c.half.size.height, 1e-3f);
    // The texture is clipped with the quad: each corner shows the image where it stands.
    for (const DeviceVertex& v : half) {
      EXPECT_NEAR(v.u, v.x / kWidth, 1e-5f);
      // v counts from the image's top row, so y = 0 has v = 1 and y = 50 has v = 0.
      EXPECT_NEAR(v.v, 1 - v.y / kHeight, 1e-5f);
    }

    EXPECT_EQ(extent(drawn(makeBar(c.midpoint, c.rate, 100))), Rect(0, 0, kWidth, kHeight));
  }
}

TEST_F(ProgressBarTest, StandsCentredOnItsPositionAsItsSpriteWould) {
  ProgressBar* bar = makeBar({0, 0.5f}, {1, 0}, 100);
  bar->setPosition(320, 480);
  // The centre (320, 480) less half the size gives the corner (270, 455). At 40 percent that
  // corner stays, so the position refers to the whole sprite and not to the visible part.
  EXPECT_EQ(extent(drawn(bar)), Rect(270, 455, kWidth, kHeight));
  bar->setPercentage(40);
  EXPECT_EQ(extent(drawn(bar)), Rect(270, 455, 40, kHeight));
}

TEST_F(ProgressBarTest, AFlippedSpriteKeepsItsImageUnderTheClippedQuad) {
  ProgressBar* bar = makeBar({0, 0}, {1, 0}, 25);
  // Flipped after the bar was set up, so the bar has to notice the change when it draws. The left
  // 25 points then show u from 1 down to 0.75.
  sprite->setFlippedX(true);
  const std::vector<DeviceVertex> vertices = drawn(bar);
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(extent(vertices).size.width, 25);
  for (const DeviceVertex& v : vertices) EXPECT_NEAR(v.u, 1 - v.x / kWidth, 1e-5f);
}

TEST_F(ProgressBarTest, TakesTheSpriteSizeAndClampsItsSettings) {
  // Each value lies outside its range and ends at the nearest limit: 0 or 1 for midpoint and rate,
  // 0 or 100 for the percentage.
  ProgressBar* bar = makeBar({-1, 2}, {3, -1}, 150);
  EXPECT_EQ(bar->contentSize(), Size(kWidth, kHeight));
  EXPECT_EQ(bar->percentage(), 100);
  EXPECT_EQ(bar->midpoint(), Vec2(0, 1));
  EXPECT_EQ(bar->barChangeRate(), Vec2(1, 0));
  bar->setPercentage(-5);
  EXPECT_EQ(bar->percentage(), 0);

  // A bar without a sprite must still accept a percentage and a visit.
  ProgressBar* empty = ProgressBar::create(nullptr);
  empty->setPercentage(50);
  EXPECT_TRUE(drawn(empty).empty());
}

}  // namespace
}  // namespace engine
