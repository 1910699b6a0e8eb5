/*
 * Runs one list of drawing calls through the SDL device and then through the GL ES device, reads
 * both screens back and fails where two pixels differ by more than a small tolerance. The drawing
 * comes in as a function of the device and so runs twice. Texture ids belong to the device that
 * handed them out, so textures and targets are made and destroyed inside that function.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/platform/gles/GlesDeviceFixture.h"

namespace engine {
namespace {

// What a phone shows must be what the desktop shows: the same calls go to both devices and
// the two screens are compared pixel for pixel.
class GlesMatchesSdlTest : public GlesDeviceFixture {
 protected:
  void expectSameScreens(const std::function<void(RenderDevice&)>& draw) {
    draw(*sdl_);
    const Image desktop = readPixels(*sdl_);
    // GL calls go to whatever context is current on the thread, and the SDL device may have
    // switched it, so this device's own context comes back first.
    context_->makeCurrent();
    draw(*gles_);
    const Image phone = readPixels(*gles_);
    ASSERT_EQ(phone.width, desktop.width);
    ASSERT_EQ(phone.height, desktop.height);
    int differing = 0;
    for (int y = 0; y < phone.height; ++y) {
      for (int x = 0; x < phone.width; ++x) {
        if (colourNear(phone.pixel(x, y), desktop.pixel(x, y), kTolerance)) continue;
        // Counting goes on after the third report, so a wholly wrong 64 x 48 screen gives three
        // messages and a total of 3072.
        if (++differing <= 3)
          ADD_FAILURE() << "at " << x << "," << y << ": "
                        << colourNear(phone.pixel(x, y), desktop.pixel(x, y), kTolerance).message();
      }
    }
    EXPECT_EQ(differing, 0);
  }

  static constexpr int kTolerance = 2;
};

// A texture whose every texel differs, in colour and in alpha, so filtering and blending
// show in the comparison.
Image gradient() {
  Image image{8, 4, {}};
  // x reaches 7 and y 3, so each channel fits a byte: red ends at 224, green at 192, blue at 115
  // and alpha at 55.
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.rgba.insert(
          image.rgba.end(),
          {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 64),
           static_cast<uint8_t>(255 - x * 20), static_cast<uint8_t>(255 - (x + y) * 20)});
  return image;
}

TEST_F(GlesMatchesSdlTest, TexturedTintedTrianglesInEveryBlendMode) {
  expectSameScreens([](RenderDevice& device) {
    const RenderDevice::TextureId texture = device.createTexture(gradient());
    device.clear({30, 60, 90, 255});
    drawQuad(device, texture, BlendMode::Alpha, quad(4, 4, 44, 36, {255, 200, 100, 230}));
    // Overlaps the first quad at x 24..44, y 12..36, so it adds to blended pixels as well as to
    // the clear colour.
    drawQuad(device, texture, BlendMode::Additive, quad(24, 12, 60, 44, {90, 90, 255, 160}));
    drawQuad(device, texture, BlendMode::Opaque, quad(50, 2, 62, 20, {255, 255, 255, 255}));
    const DeviceVertex triangle[3] = {{10, 40, {255, 0, 0, 200}, 0, 0},
                                      {40, 46, {0, 255, 0, 120}, 0, 0},
                                      {20, 20, {0, 0, 255, 255}, 0, 0}};
    const int indices[3] = {0, 1, 2};
    device.drawTriangles(0, BlendMode::Alpha, Sampling::Filtered, triangle, 3, indices, 3);
    device.destroyTexture(texture);
  });
}

TEST_F(GlesMatchesSdlTest, ATargetDrawnInAndThenOntoTheScreen) {
  expectSameScreens([](RenderDevice& device) {
    const RenderDevice::TextureId texture = device.createTexture(gradient());
    const RenderDevice::TextureId target = device.createTargetTexture(32, 16);
    device.setTarget(target);
    device.clear({0, 0, 0, 0});
    drawQuad(device, texture, BlendMode::Alpha, quad(2, 2, 20, 10));
    drawQuad(device, 0, BlendMode::Opaque, quad(24, 0, 32, 6, {255, 255, 0, 128}));
    // The target must be left before it is drawn from: GL leaves reading a texture that is being
    // drawn into undefined.
    device.setTarget(0);
    device.clear({200, 200, 200, 255});
    drawQuad(device, target, BlendMode::Alpha, quad(0, 0, 64, 32, {255, 255, 255, 200}));
    drawQuad(device, target, BlendMode::Additive, quad(16, 24, 48, 40));
    device.destroyTexture(target);
    device.destroyTexture(texture);
  });
}

}  // namespace
}  // namespace engine
