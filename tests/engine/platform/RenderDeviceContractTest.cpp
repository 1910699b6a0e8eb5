/*
 * Runs one set of drawing checks on two render devices, each with a screen of 64 x 48 pixels. A
 * test takes its device from device(), uploads small images, clears, draws rectangles with
 * drawQuad and compares single pixels of what it reads back. Copied texels and plain fills are
 * compared exactly; blended, tinted and filtered colours go through colourNear, which looks at
 * red, green and blue and allows for rounding. The instantiation at the end repeats the suite for
 * both devices.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/gles/GlesDeviceFixture.h"

namespace engine {
namespace {

enum class Device { Sdl, Gles };

// What every render device must do, checked on the desktop's SDL device and on the phone's
// GL ES device alike.
class RenderDeviceContractTest : public GlesDeviceFixture,
                                 public ::testing::WithParamInterface<Device> {
 protected:
  // GL ES calls act on whichever context is current on the thread, so the context is made current
  // before its device is handed out.
  RenderDevice& device() {
    if (GetParam() == Device::Sdl) return *sdl_;
    context_->makeCurrent();
    return *gles_;
  }
};

TEST_P(RenderDeviceContractTest, UploadsRgbaBytesTopRowFirstAndReadsThemBackTheSameWay) {
  // The variable's name hides the method within its own initialiser, hence this->.
  RenderDevice& device = this->device();
  // Top row red, green; bottom row blue, half-transparent white.
  Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
  const RenderDevice::TextureId texture = device.createTexture(image);
  ASSERT_NE(texture, 0u);
  device.clear({0, 0, 0, 255});
  drawQuad(device, texture, BlendMode::Opaque, quad(0, 0, 64, 48));
  const Image out = readPixels(device);
  ASSERT_EQ(out.width, 64);
  ASSERT_EQ(out.height, 48);
  // The probes sit near the corners because the draw is filtered: pixel 1 samples at 1.5 / 64 =
  // 0.02, outside the first texel's centre at 0.25, so with clamped edges no neighbour mixes in.
  EXPECT_EQ(out.pixel(1, 1), 0xff0000ffu);
  EXPECT_EQ(out.pixel(62, 1), 0x00ff00ffu);
  EXPECT_EQ(out.pixel(1, 46), 0x0000ffffu);
  // Opaque copies alpha as well, so the texel's 128 comes back as 0x80.
  EXPECT_EQ(out.pixel(62, 46), 0xffffff80u);
  EXPECT_EQ(device.outputSize(), kPixels);
}

TEST_P(RenderDeviceContractTest, VertexColoursModulateAndBlendModesMixWithWhatIsBelow) {
  RenderDevice& device = this->device();
  struct Case {
    BlendMode blend;
    Color4B below;
    Color4B drawn;
    uint32_t expected;  // over a white texture and over no texture
  };
  // Alpha weighs the drawn colour by its alpha: red at 128 over blue leaves 128 red and 127 blue.
  // Additive weighs it too but keeps all that is below, so 200 + 200 * 128 / 255 = 300 stops at
  // 255. Opaque ignores the drawn alpha, even 0. Premultiplied takes the drawn colour as it is and
  // weakens only what is below: 128 red, and 255 - 128 = 127 blue.
  const Case cases[] = {
      {BlendMode::Alpha, {0, 0, 255, 255}, {255, 0, 0, 128}, 0x800080ffu},
      {BlendMode::Alpha, {0, 0, 0, 0}, {255, 255, 255, 128}, 0x808080c0u},
      {BlendMode::Additive, {0, 255, 0, 255}, {255, 0, 0, 255}, 0xffff00ffu},
      {BlendMode::Additive, {0, 200, 0, 255}, {0, 200, 0, 128}, 0x00ff00ffu},
      {BlendMode::Opaque, {0, 0, 255, 255}, {255, 0, 0, 0}, 0xff000000u},
      {BlendMode::Premultiplied, {0, 0, 255, 255}, {128, 0, 0, 128}, 0x80007fffu},
      {BlendMode::Premultiplied, {0, 0, 0, 0}, {128, 128, 128, 128}, 0x80808080u},
  };
  const RenderDevice::TextureId white = device.createTexture(solidImage(4, 4, {}));
  for (const Case& c : cases) {
    // Id 0 draws with the vertex colour alone, which must match a white texture, since white
    // multiplies by one.
    for (RenderDevice::TextureId texture : {RenderDevice::TextureId{0}, white}) {
      SCOPED_TRACE(::testing::Message()
                   << "blend " << static_cast<int>(c.blend) << " texture " << texture);
      device.clear(c.below);
      drawQuad(device, texture, c.blend, quad(0, 0, 64, 48, c.drawn));
      EXPECT_TRUE(colourNear(readPixels(device).pixel(32, 24), c.expected, 2));
    }
  }
  // The texture's colour times the vertex colour, channel by channel.
  const RenderDevice::TextureId tinted =
      device.createTexture(solidImage(2, 2, {200, 100, 40, 255}));
  device.clear({0, 0, 0, 255});
  drawQuad(device, tinted, BlendMode::Opaque, quad(0, 0, 64, 48, {128, 255, 0, 255}));
  // Red is 200 * 128 / 255 = 100 = 0x64, green 100 * 255 / 255 = 100, and blue 40 * 0 = 0.
  EXPECT_TRUE(colourNear(readPixels(device).pixel(32, 24), 0x646400ffu, 2));
}

TEST_P(RenderDeviceContractTest, DrawsIntoTargetTexturesTopRowFirstAndDrawsThemLikeAnyTexture) {
  RenderDevice& device = this->device();
  const RenderDevice::TextureId target = device.createTargetTexture(16, 8);
  ASSERT_NE(target, 0u);
  // From here until setTarget(0), clearing, drawing and reading all act on the 16 x 8 target, with
  // coordinates in its own pixels.
  device.setTarget(target);
  device.clear({0, 0, 0, 255});
  drawQuad(device, 0, BlendMode::Opaque, quad(8, 0, 16, 4, {255, 255, 0, 255}));
  const Image inTarget = readPixels(device);
  ASSERT_EQ(inTarget.width, 16);
  ASSERT_EQ(inTarget.height, 8);
  EXPECT_EQ(inTarget.pixel(2, 2), 0x000000ffu);
  EXPECT_EQ(inTarget.pixel(13, 2), 0xffff00ffu);
  EXPECT_EQ(inTarget.pixel(13, 6), 0x000000ffu);

  device.setTarget(0);
  device.clear({0, 0, 255, 255});
  drawQuad(device, target, BlendMode::Opaque, quad(0, 0, 64, 48));
  const Image screen = readPixels(device);
  ASSERT_EQ(screen.width, 64);
  // The target is stretched 4 times across and 6 times down, so its yellow quarter covers x 32 to
  // 64 and y 0 to 24 on the screen. Row 10 lies inside it and row 40 below it; a target drawn
  // upside down would swap the two.
  EXPECT_EQ(screen.pixel(4, 10), 0x000000ffu);
  EXPECT_EQ(screen.pixel(60, 10), 0xffff00ffu);
  EXPECT_EQ(screen.pixel(60, 40), 0x000000ffu);
}

// Draws that read one texture filtered and then at the nearest texel keep each their own
// sampling, in the order drawn, and a texture drawn between them keeps its own picture.
TEST_P(RenderDeviceContractTest, EachDrawReadsItsTextureAsItsSamplingAsks) {
  RenderDevice& device = this->device();
  const RenderDevice::TextureId halves =
      device.createTexture(Image{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}});
  const RenderDevice::TextureId red = device.createTexture(solidImage(2, 2, {255, 0, 0, 255}));
  device.clear({0, 0, 255, 255});
  // Nothing is read back between these five draws, so a device that gathers draws or keeps
  // sampling as a state of the texture must still give each draw its own.
  drawQuad(device, halves, BlendMode::Opaque, quad(0, 0, 32, 16));
  drawQuad(device, red, BlendMode::Opaque, quad(32, 0, 48, 16));
  drawQuad(device, halves, BlendMode::Opaque, quad(0, 16, 32, 32), Sampling::Nearest);
  drawQuad(device, red, BlendMode::Opaque, quad(48, 0, 64, 16));
  drawQuad(device, halves, BlendMode::Opaque, quad(0, 32, 32, 48));
  const Image out = readPixels(device);
  // Filtered, the middle is grey; at the nearest texel, black meets white.
  EXPECT_TRUE(colourNear(out.pixel(16, 8), 0x878787ffu, 12));
  // Pixel 15 samples at 15.5 / 32 = 0.484 and pixel 16 at 0.516, on either side of the border
  // between the texels at 0.5.
  EXPECT_EQ(out.pixel(15, 24), 0x000000ffu);
  EXPECT_EQ(out.pixel(16, 24), 0xffffffffu);
  // At 0.516 the filter is 0.53 of the way from the black texel's centre to the white one's, and
  // 0.53 * 255 is about 135 = 0x87.
  EXPECT_TRUE(colourNear(out.pixel(16, 40), 0x878787ffu, 12));
  EXPECT_EQ(out.pixel(40, 8), 0xff0000ffu);
  EXPECT_EQ(out.pixel(56, 8), 0xff0000ffu);
}

// The last argument ends the test names in Sdl or Gles instead of an index, so a failure tells
// which device it came from.
INSTANTIATE_TEST_SUITE_P(Devices, RenderDeviceContractTest,
                         ::testing::Values(Device::Sdl, Device::Gles),
                         [](const ::testing::TestParamInfo<Device>& device) {
                           return std::string(device.param == Device::Sdl ? "Sdl" : "Gles");
                         });

}  // namespace
}  // namespace engine
