/*
 * Drives the GL ES device directly and checks the pixels read back and the lines logged. It covers
 * a changed surface size, vertex numbers too large for 16 bits and input the device must refuse.
 * Refused draws are judged by what stays on the screen, so a known colour is cleared first. Pixels
 * compare as 0xRRGGBBAA.
 */
#include "engine/platform/gles/GlesRenderDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/platform/gles/GlesDeviceFixture.h"

namespace engine {
namespace {

using GlesRenderDeviceTest = GlesDeviceFixture;

TEST_F(GlesRenderDeviceTest, AResizedSurfaceIsDrawnAndReadWhole) {
  gles_->setOutputSize({32, 24});
  EXPECT_EQ(gles_->outputSize(), (Size{32, 24}));
  gles_->clear({0, 0, 0, 255});
  drawQuad(*gles_, 0, BlendMode::Opaque, quad(16, 0, 32, 12, {255, 0, 0, 255}));
  const Image out = readPixels(*gles_);
  ASSERT_EQ(out.width, 32);
  ASSERT_EQ(out.height, 24);
  EXPECT_EQ(out.pixel(24, 6), 0xff0000ffu);
  EXPECT_EQ(out.pixel(8, 6), 0x000000ffu);
  // GL reads rows from the bottom up; were they not turned over, the red quarter would show here
  // instead of at (24, 6).
  EXPECT_EQ(out.pixel(24, 18), 0x000000ffu);
}

TEST_F(GlesRenderDeviceTest, BatchesBeyondSixteenBitIndicesStillDraw) {
  // Every vertex but the last four is off screen, so only the quad at the end shows.
  std::vector<DeviceVertex> vertices(70000, DeviceVertex{-10, -10, {}, 0, 0});
  const Quad q = quad(0, 0, 64, 48, {0, 255, 0, 255});
  std::copy(std::begin(q.vertices), std::end(q.vertices), vertices.end() - 4);
  std::vector<int> indices;
  // The quad's corners are vertices 69996 to 69999. Cut to 16 bits, 69996 would become 4460, an
  // off-screen vertex, and the centre would stay black.
  for (int index : kQuadIndices) indices.push_back(static_cast<int>(vertices.size()) - 4 + index);
  gles_->clear({0, 0, 0, 255});
  gles_->drawTriangles(0, BlendMode::Opaque, Sampling::Filtered, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  EXPECT_EQ(readPixels(*gles_).pixel(32, 24), 0x00ff00ffu);
}

TEST_F(GlesRenderDeviceTest, BadInputIsLoggedAndDrawsNothing) {
  LogRecorder log;
  // 4 x 4 texels need 64 bytes and only three are given.
  EXPECT_EQ(gles_->createTexture(Image{4, 4, {1, 2, 3}}), 0u);
  EXPECT_EQ(gles_->createTexture(Image{}), 0u);
  EXPECT_EQ(gles_->createTargetTexture(0, 8), 0u);
  EXPECT_TRUE(glesLogged(log, "cannot upload"));

  gles_->clear({0, 0, 255, 255});
  drawQuad(*gles_, 42, BlendMode::Opaque, quad(0, 0, 64, 48, {255, 0, 0, 255}));
  // Index 9 lies past the four vertices passed with it.
  const int outOfRange[6] = {0, 1, 2, 2, 1, 9};
  const Quad q = quad(0, 0, 64, 48, {255, 0, 0, 255});
  gles_->drawTriangles(0, BlendMode::Opaque, Sampling::Filtered, q.vertices, 4, outOfRange, 6);
  EXPECT_EQ(readPixels(*gles_).pixel(32, 24), 0x0000ffffu);
  EXPECT_TRUE(glesLogged(log, "does not exist"));

  // Neither an unknown target nor a destroyed one leaves the screen behind.
  gles_->setTarget(77);
  EXPECT_TRUE(glesLogged(log, "no target texture 77"));
  const RenderDevice::TextureId target = gles_->createTargetTexture(8, 8);
  gles_->setTarget(target);
  gles_->destroyTexture(target);
  // With its target destroyed the device is back on the screen, so this clear must reach 64 x 48
  // pixels, not 8 x 8.
  gles_->clear({0, 255, 0, 255});
  const Image screen = readPixels(*gles_);
  EXPECT_EQ(screen.width, 64);
  EXPECT_EQ(screen.pixel(10, 10), 0x00ff00ffu);
}

}  // namespace
}  // namespace engine
