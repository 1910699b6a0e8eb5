/*
 * Checks how the SDL render device treats destroyed, malformed and unknown textures, and that its
 * cheaper ways of drawing match the full ones byte for byte. The fixture opens an offscreen view
 * of 64 x 48 pixels for each test and keeps a pointer to that view's device, which draw and read
 * pass to the shared helpers. Log messages are part of what is checked, through a LogRecorder that
 * must exist before the calls it is to hear.
 */
#include "engine/platform/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/DeviceDrawing.h"
#include "engine/platform/OffscreenViewFixture.h"

namespace engine {
namespace {

class SdlRenderDeviceTest : public OffscreenViewFixture {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    DesktopView* view = openView({64, 48});
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
    // without a view.
    ASSERT_NE(view, nullptr);
    device_ = view->sdlRenderDevice();
  }
  void draw(RenderDevice::TextureId texture, BlendMode blend, const Quad& q) {
    drawQuad(*device_, texture, blend, q);
  }
  Image read() { return readPixels(*device_); }

  SdlRenderDevice* device_ = nullptr;
};

TEST_F(SdlRenderDeviceTest, DestroyingTheCurrentTargetGoesBackToTheScreen) {
  const RenderDevice::TextureId target = device_->createTargetTexture(8, 8);
  device_->setTarget(target);
  // No setTarget(0) follows: destroying the bound target must itself bring the screen back, which
  // shows in the width of 64 below instead of 8.
  device_->destroyTexture(target);
  EXPECT_EQ(device_->sdlTexture(target), nullptr);
  device_->clear({0, 255, 0, 255});
  const Image screen = read();
  EXPECT_EQ(screen.width, 64);
  EXPECT_EQ(screen.pixel(10, 10), 0x00ff00ffu);
}

TEST_F(SdlRenderDeviceTest, BadTexturesAreLoggedAndDrawNothing) {
  LogRecorder log;
  // Three bytes where 4 x 4 pixels need 64, then an empty image: both are refused with id 0, the
  // id that stands for no texture.
  EXPECT_EQ(device_->createTexture(Image{4, 4, {1, 2, 3}}), 0u);
  EXPECT_EQ(device_->createTexture(Image{}), 0u);
  EXPECT_TRUE(log.contains("cannot upload"));

  device_->clear({0, 0, 255, 255});
  // No texture has this id. Two draws leave the screen blue, and the log must hold one report for
  // both, so that a bad id does not fill it frame after frame.
  draw(999, BlendMode::Opaque, quad(0, 0, 64, 48, {255, 0, 0, 255}));
  draw(999, BlendMode::Opaque, quad(0, 0, 64, 48, {255, 0, 0, 255}));
  EXPECT_EQ(read().pixel(32, 24), 0x0000ffffu);
  int reports = 0;
  for (const LogLine& line : log.lines())
    reports += line.text.find("does not exist") != std::string::npos;
  EXPECT_EQ(reports, 1);

  // An unknown target is logged and the screen stays the target, as the width shows.
  device_->setTarget(12345);
  EXPECT_TRUE(log.contains("no target texture 12345"));
  EXPECT_EQ(read().width, 64);
}

// The renderer leaves blending out for opaque sources and draws a black picture as plain
// colour, and the device samples a picture of one colour at its nearest texel: all only
// because the pixels come out the same.
TEST_F(SdlRenderDeviceTest, TheCheaperWaysGiveTheSamePixels) {
  Image varied;
  varied.width = 3;
  varied.height = 2;
  varied.rgba = {255, 0,  0,  255, 0,   255, 0,  255, 0, 0, 255, 255,
                 10,  20, 30, 255, 200, 100, 50, 255, 1, 2, 3,   255};
  Image plain;
  plain.width = 5;
  plain.height = 4;
  for (int i = 0; i < 20; ++i) plain.rgba.insert(plain.rgba.end(), {30, 60, 90, 255});
  // The pixels are the same and only the flag differs, so any difference between the two pictures
  // comes from how the device samples them.
  Image plainNearest = plain;
  plainNearest.oneColour = true;
  const RenderDevice::TextureId variedId = device_->createTexture(varied);
  const RenderDevice::TextureId plainId = device_->createTexture(plain);
  const RenderDevice::TextureId plainNearestId = device_->createTexture(plainNearest);
  ASSERT_TRUE(variedId && plainId && plainNearestId);
  // Stretched over fractional pixels, so that filtering mixes texels, over a striped ground.
  const auto picture = [&](RenderDevice::TextureId texture, BlendMode blend, Color4B tint) {
    // Each picture starts from the same ground, so two of them can be compared whole, edges
    // included.
    device_->clear({0, 0, 0, 255});
    for (int stripe = 0; stripe < 64; stripe += 8)
      draw(0, BlendMode::Opaque,
           quad(static_cast<float>(stripe), 0, stripe + 4.0f, 48, {250, 240, 10, 255}));
    draw(texture, blend, quad(3.3f, 2.7f, 57.6f, 45.1f, tint));
    return read();
  };
  constexpr Color4B kFull{255, 255, 255, 255};
  constexpr Color4B kTinted{200, 150, 255, 255};
  constexpr Color4B kFaded{255, 255, 255, 120};
  // Only tints of full alpha: a faded one would let the stripes through under Alpha but not under
  // Opaque.
  for (Color4B tint : {kFull, kTinted}) {
    const Image blended = picture(variedId, BlendMode::Alpha, tint);
    EXPECT_EQ(picture(variedId, BlendMode::Opaque, tint).rgba, blended.rgba);
  }
  // One colour filters to itself whatever the blend, so here a faded tint must match too.
  for (Color4B tint : {kFull, kFaded}) {
    const Image filtered = picture(plainId, BlendMode::Alpha, tint);
    EXPECT_EQ(picture(plainNearestId, BlendMode::Alpha, tint).rgba, filtered.rgba);
  }
  // A black picture under a tint is the tint's alpha in black, drawn with no texture.
  Image black;
  black.width = 2;
  black.height = 2;
  for (int i = 0; i < 4; ++i) black.rgba.insert(black.rgba.end(), {0, 0, 0, 255});
  const RenderDevice::TextureId blackId = device_->createTexture(black);
  ASSERT_NE(blackId, 0u);
  // Tinting multiplies, and 0 * 200 / 255 is still 0, so of the second tint only its alpha of 120
  // counts.
  EXPECT_EQ(picture(0, BlendMode::Alpha, {0, 0, 0, 120}).rgba,
            picture(blackId, BlendMode::Alpha, {200, 150, 255, 120}).rgba);
}

}  // namespace
}  // namespace engine
