/*
 * Takes an engine surface through init, frame, pause and resume, and checks which view it sets up
 * and what the game draws into it. A GL ES context has to be current before init, because the kind
 * of view the surface gets depends on it. The scene is built by the launch callback set in the
 * fixture, and the result is read back through the view's device.
 */
#include "engine/platform/android/GlesSurfaceView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Ref.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/RecordingApplication.h"
#include "engine/platform/android/EngineSurface.h"
#include "engine/platform/gles/GlesContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// A tenth of the 640 x 960 design space each way, so points divide by ten to give pixels.
constexpr Size kSurface{64, 96};

// A phone's surface: its GL ES context is current when the platform calls init, and the game
// launches with a red sprite over the middle of the design space.
class GlesSurfaceViewTest : public OffscreenViewFixture {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    SceneManager& manager = SceneManager::instance();
    manager.setView(nullptr);
    application_ = std::make_unique<RecordingApplication>();
    application_->onLaunch = [&manager] {
      manager.setDesignResolution({640, 960});
      manager.setFrameInterval(kFrame);
      Scene* scene = Scene::create();
      Sprite* sprite = Sprite::createWithTexture(
          Texture::createWithImage(solidImage(8, 8, {255, 0, 0, 255}), "red"));
      sprite->setPosition(320, 480);
      // 8 texels times 40 is 320 points, or 32 pixels: the sprite fills x 16..48 and y 32..64 of
      // the surface.
      sprite->setScale(40);
      scene->addChild(sprite);
      manager.runWithScene(scene);
      return true;
    };
    context_ = std::make_unique<GlesContext>(kSurface);
    ASSERT_TRUE(context_->isValid()) << "no GL ES 2 context: " << context_->error();
    surface_.setSteppedClock(true);
  }
  void TearDown() override {
    // The scene, the view and pooled objects go before the context, since GL objects they own can
    // be deleted only while it is current.
    SceneManager::instance().reset();
    SceneManager::instance().setView(nullptr);
    AutoreleasePool::instance().drain();
    context_.reset();
    application_.reset();
    OffscreenViewFixture::TearDown();
  }

  // The frame the game drew last, as the platform would swap it to the screen.
  Image screen() {
    // Stays empty when the view has no device, which the size checks then catch.
    Image image;
    RenderDevice* device = SceneManager::instance().view()->renderDevice();
    if (device) device->readPixels(image);
    return image;
  }
  void expectSpriteDrawn() {
    const Image image = screen();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 96);
    EXPECT_EQ(image.pixel(32, 48), 0xff0000ffu);
    EXPECT_EQ(image.pixel(2, 2), 0x000000ffu);
    EXPECT_EQ(image.pixel(61, 93), 0x000000ffu);
  }

  std::unique_ptr<RecordingApplication> application_;
  std::unique_ptr<GlesContext> context_;
  EngineSurface surface_;
};

TEST_F(GlesSurfaceViewTest, TheGameIsDrawnIntoTheContextCurrentAtInit) {
  ASSERT_TRUE(GlesSurfaceView::hasCurrentContext());
  ASSERT_TRUE(surface_.init(kSurface));
  auto* view = dynamic_cast<GlesSurfaceView*>(SceneManager::instance().view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), EngineSurface::kViewName);
  EXPECT_EQ(view->renderDevice()->outputSize(), kSurface);
  ASSERT_TRUE(surface_.frame());
  expectSpriteDrawn();
}

TEST_F(GlesSurfaceViewTest, ASurfaceMadeAgainWithANewContextGetsItsTexturesBack) {
  ASSERT_TRUE(surface_.init(kSurface));
  ASSERT_TRUE(surface_.frame());
  RenderDevice* first = SceneManager::instance().view()->renderDevice();

  // Android drops the context on pause and makes a new one with the next surface.
  surface_.pause();
  // The new context is made and becomes current before the assignment destroys the old one. The
  // old one's textures go with it, so the red sprite shows again only if its texture is uploaded
  // anew.
  context_ = std::make_unique<GlesContext>(kSurface);
  ASSERT_TRUE(context_->isValid());
  ASSERT_TRUE(surface_.init(kSurface));
  surface_.resume();
  EXPECT_NE(SceneManager::instance().view()->renderDevice(), first);
  ASSERT_TRUE(surface_.frame());
  expectSpriteDrawn();
}

TEST_F(GlesSurfaceViewTest, ANewSizeOnTheSameContextKeepsTheDevice) {
  ASSERT_TRUE(surface_.init(kSurface));
  RenderDevice* device = SceneManager::instance().view()->renderDevice();
  // The same context is still current, so its textures are still good and init has only to resize
  // the device.
  ASSERT_TRUE(surface_.init({32, 48}));
  EXPECT_EQ(SceneManager::instance().view()->renderDevice(), device);
  EXPECT_EQ(device->outputSize(), (Size{32, 48}));
  EXPECT_EQ(SceneManager::instance().view()->frameSize(), (Size{32, 48}));
}

TEST_F(GlesSurfaceViewTest, WithoutAGlesContextTheSurfaceGetsTheOffscreenDesktopView) {
  context_.reset();
  // The desktop view's own GL context, current on this thread, is not a phone's.
  RefPtr<DesktopView> desktop(DesktopView::create("desktop", {32, 32}, true));
  ASSERT_TRUE(desktop);
  EXPECT_FALSE(GlesSurfaceView::hasCurrentContext());
  EXPECT_EQ(GlesSurfaceView::create("surface", kSurface), nullptr);
  ASSERT_TRUE(surface_.init(kSurface));
  EXPECT_NE(dynamic_cast<DesktopView*>(SceneManager::instance().view()), nullptr);
}

}  // namespace
}  // namespace engine
