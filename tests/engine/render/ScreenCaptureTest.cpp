/*
 * Asks SceneManager for captures of an offscreen window and checks both what the callback is told
 * and the picture found at the path it gets. captureScreen does not call back at once: the answer
 * comes while the next frame is stepped. The tests therefore set up a scene, ask, step a frame and
 * only then look at the recorded result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Counting the calls tells a callback that never ran from one that reported failure, and shows one
// that ran twice.
struct Capture {
  int calls = 0;
  bool succeeded = false;
  std::string path;
};

// The callback keeps a reference, so the Capture must outlive the frame that answers the request.
SceneManager::CaptureCallback recordInto(Capture& capture) {
  return [&capture](bool succeeded, const std::string& path) {
    ++capture.calls;
    capture.succeeded = succeeded;
    capture.path = path;
  };
}

class ScreenCaptureTest : public OffscreenViewFixture {
 protected:
  // The left half of the design space red, the rest cleared to black.
  void drawLeftHalfRed() {
    Sprite* red = Sprite::createWithTexture(
        TextureCache::instance().addImage(solidImage(320, 960, {255, 0, 0, 255}), "red"));
    // With the anchor at its lower-left corner the sprite starts at the origin and covers x 0 to
    // 320.
    red->setAnchorPoint({0, 0});
    runScene()->addChild(red);
  }
};

TEST_F(ScreenCaptureTest, ABareNameIsWrittenToTheWritableFolderAtTheWindowsPixelSize) {
  ASSERT_NE(openView({360, 540}), nullptr);
  drawLeftHalfRed();
  Capture capture;
  SceneManager::instance().captureScreen(recordInto(capture), "shot.png");
  EXPECT_EQ(capture.calls, 0);
  stepFrames(1);
  ASSERT_EQ(capture.calls, 1);
  EXPECT_TRUE(capture.succeeded);
  EXPECT_EQ(capture.path, folder_.path() + "shot.png");
  Image image;
  ASSERT_TRUE(decodeImageFile(capture.path, image));
  ASSERT_EQ(image.width, 360);
  ASSERT_EQ(image.height, 540);
  // The red half ends at half of 360 pixels, so column 179 is the last red one and column 180 the
  // first black one.
  for (const auto& [x, y] : {std::pair{0, 0}, {170, 270}, {179, 539}})
    EXPECT_EQ(image.pixel(x, y), 0xff0000ffu) << x << "," << y;
  for (const auto& [x, y] : {std::pair{180, 0}, {300, 270}, {359, 539}})
    EXPECT_EQ(image.pixel(x, y), 0x000000ffu) << x << "," << y;
  // Another frame must not answer the same request again.
  stepFrames(1);
  EXPECT_EQ(capture.calls, 1);
}

TEST_F(ScreenCaptureTest, EveryCaptureAskedForInAFrameGetsThatFrame) {
  ASSERT_NE(openView({64, 96}), nullptr);
  drawLeftHalfRed();
  Capture first;
  Capture second;
  // An absolute path is used as given, where a bare name goes to the writable folder.
  const std::string absolute = folder_.path() + "elsewhere.png";
  SceneManager::instance().captureScreen(recordInto(first), "first.png");
  SceneManager::instance().captureScreen(recordInto(second), absolute);
  stepFrames(1);
  EXPECT_TRUE(first.succeeded);
  EXPECT_TRUE(second.succeeded);
  EXPECT_EQ(second.path, absolute);
  Image a;
  Image b;
  ASSERT_TRUE(decodeImageFile(first.path, a));
  ASSERT_TRUE(decodeImageFile(second.path, b));
  EXPECT_EQ(a.rgba, b.rgba);
}

TEST_F(ScreenCaptureTest, AFolderThatDoesNotExistFailsWithALogLine) {
  ASSERT_NE(openView({64, 96}), nullptr);
  drawLeftHalfRed();
  // The recorder has to exist before the frame is stepped, as the line is logged while the capture
  // is written.
  LogRecorder log;
  Capture capture;
  SceneManager::instance().captureScreen(recordInto(capture), "missing/shot.png");
  stepFrames(1);
  ASSERT_EQ(capture.calls, 1);
  EXPECT_FALSE(capture.succeeded);
  EXPECT_TRUE(log.contains("cannot write"));
}

TEST_F(ScreenCaptureTest, WithoutARendererTheCaptureFails) {
  // No view is opened here, yet the callback must still come, with a failure and no file left
  // behind.
  runScene();
  Capture capture;
  SceneManager::instance().captureScreen(recordInto(capture), "shot.png");
  stepFrames(1);
  ASSERT_EQ(capture.calls, 1);
  EXPECT_FALSE(capture.succeeded);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() + "shot.png"));
}

}  // namespace
}  // namespace engine
