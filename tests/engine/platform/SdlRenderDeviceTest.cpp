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
