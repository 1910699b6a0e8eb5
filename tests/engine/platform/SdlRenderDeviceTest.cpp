#include "engine/platform/SdlRenderDevice.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/OffscreenViewFixture.h"

namespace engine {
namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

struct Quad {
  DeviceVertex vertices[4];
};

Quad quad(float x0, float y0, float x1, float y1, Color4B color = {}) {
  return {
      {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x0, y1, color, 0, 1}, {x1, y1, color, 1, 1}}};
}

class SdlRenderDeviceTest : public OffscreenViewFixture {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    DesktopView* view = openView({64, 48});
    ASSERT_NE(view, nullptr);
    device_ = view->sdlRenderDevice();
  }
  void draw(RenderDevice::TextureId texture, BlendMode blend, const Quad& q) {
    device_->drawTriangles(texture, blend, q.vertices, 4, kQuadIndices, 6);
  }
  Image read() {
    Image image;
    EXPECT_TRUE(device_->readPixels(image));
    return image;
  }

  SdlRenderDevice* device_ = nullptr;
};

TEST_F(SdlRenderDeviceTest, UploadsRgbaBytesTopRowFirstAndReadsThemBackTheSameWay) {
  // Top row red, green; bottom row blue, half-transparent white.
  Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
  const RenderDevice::TextureId texture = device_->createTexture(image);
  ASSERT_NE(texture, 0u);
  device_->clear({0, 0, 0, 255});
  draw(texture, BlendMode::Opaque, quad(0, 0, 64, 48));
  const Image out = read();
  ASSERT_EQ(out.width, 64);
  ASSERT_EQ(out.height, 48);
  EXPECT_EQ(out.pixel(1, 1), 0xff0000ffu);
  EXPECT_EQ(out.pixel(62, 1), 0x00ff00ffu);
  EXPECT_EQ(out.pixel(1, 46), 0x0000ffffu);
  EXPECT_EQ(out.pixel(62, 46), 0xffffff80u);
  EXPECT_EQ(device_->outputSize(), Size(64, 48));
}

TEST_F(SdlRenderDeviceTest, BlendModesMixWithWhatIsBelow) {
  struct Case {
    BlendMode blend;
    Color4B below;
    Color4B drawn;
    uint32_t expected;
  };
  const Case cases[] = {
      {BlendMode::Alpha, {0, 0, 255, 255}, {255, 0, 0, 128}, 0x800080ffu},
      {BlendMode::Additive, {0, 255, 0, 255}, {255, 0, 0, 255}, 0xffff00ffu},
      {BlendMode::Additive, {0, 200, 0, 255}, {0, 200, 0, 128}, 0x00ff00ffu},
      {BlendMode::Opaque, {0, 0, 255, 255}, {255, 0, 0, 0}, 0xff000000u},
  };
  const RenderDevice::TextureId white = device_->createTexture(solidImage(4, 4, {}));
  for (const Case& c : cases) {
    for (RenderDevice::TextureId texture : {RenderDevice::TextureId{0}, white}) {
      SCOPED_TRACE(::testing::Message()
                   << "blend " << static_cast<int>(c.blend) << " texture " << texture);
      device_->clear(c.below);
      draw(texture, c.blend, quad(0, 0, 64, 48, c.drawn));
      EXPECT_TRUE(colourNear(read().pixel(32, 24), c.expected, 2));
    }
  }
}

TEST_F(SdlRenderDeviceTest, DrawsIntoTargetTexturesAndDrawsThemLikeAnyTexture) {
  const RenderDevice::TextureId target = device_->createTargetTexture(16, 8);
  ASSERT_NE(target, 0u);
  device_->setTarget(target);
  device_->clear({0, 0, 0, 255});
  draw(0, BlendMode::Opaque, quad(8, 0, 16, 8, {255, 255, 0, 255}));
  const Image inTarget = read();
  ASSERT_EQ(inTarget.width, 16);
  ASSERT_EQ(inTarget.height, 8);
  EXPECT_EQ(inTarget.pixel(2, 4), 0x000000ffu);
  EXPECT_EQ(inTarget.pixel(13, 4), 0xffff00ffu);

  device_->setTarget(0);
  device_->clear({0, 0, 255, 255});
  draw(target, BlendMode::Opaque, quad(0, 0, 64, 48));
  const Image screen = read();
  ASSERT_EQ(screen.width, 64);
  EXPECT_EQ(screen.pixel(4, 24), 0x000000ffu);
  EXPECT_EQ(screen.pixel(60, 24), 0xffff00ffu);
}

TEST_F(SdlRenderDeviceTest, DestroyingTheCurrentTargetGoesBackToTheScreen) {
  const RenderDevice::TextureId target = device_->createTargetTexture(8, 8);
  device_->setTarget(target);
  device_->destroyTexture(target);
  EXPECT_EQ(device_->sdlTexture(target), nullptr);
  device_->clear({0, 255, 0, 255});
  const Image screen = read();
  EXPECT_EQ(screen.width, 64);
  EXPECT_EQ(screen.pixel(10, 10), 0x00ff00ffu);
}

TEST_F(SdlRenderDeviceTest, BadTexturesAreLoggedAndDrawNothing) {
  LogRecorder log;
  EXPECT_EQ(device_->createTexture(Image{4, 4, {1, 2, 3}}), 0u);
  EXPECT_EQ(device_->createTexture(Image{}), 0u);
  EXPECT_TRUE(log.contains("cannot upload"));

  device_->clear({0, 0, 255, 255});
  draw(999, BlendMode::Opaque, quad(0, 0, 64, 48, {255, 0, 0, 255}));
  draw(999, BlendMode::Opaque, quad(0, 0, 64, 48, {255, 0, 0, 255}));
  EXPECT_EQ(read().pixel(32, 24), 0x0000ffffu);
  int reports = 0;
  for (const LogLine& line : log.lines())
    reports += line.text.find("does not exist") != std::string::npos;
  EXPECT_EQ(reports, 1);

  device_->setTarget(12345);
  EXPECT_TRUE(log.contains("no target texture 12345"));
  EXPECT_EQ(read().width, 64);
}

}  // namespace
}  // namespace engine
