#pragma once

#include <cstdlib>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/platform/DesktopView.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace engine {

// The engine fixture drawing into an offscreen GL window of a given size, with the design
// space at 640 x 960 and the writable folder in a fresh temporary directory.
class OffscreenViewFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FileSystem::instance().setWritableFolder(folder_.path());
  }
  void TearDown() override {
    EngineFixture::TearDown();
    SceneManager::instance().setView(nullptr);
    AutoreleasePool::instance().drain();
  }

  // Replaces the scene manager's view with an offscreen one of this many pixels.
  DesktopView* openView(Size pixels) {
    // Headless runs need no display; ctest sets this too.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    DesktopView* view = DesktopView::create("test", pixels, true);
    if (!view) return nullptr;
    SceneManager& manager = SceneManager::instance();
    manager.setView(view);
    manager.setDesignResolution({640, 960});
    return view;
  }

  // Draws one frame through the scene manager and returns what reached the screen.
  Image drawFrame() {
    bool captured = false;
    SceneManager::instance().captureScreen([&](bool ok, const std::string&) { captured = ok; },
                                           "frame.png");
    stepFrames(1);
    Image image;
    if (captured) decodeImageFile(folder_.path() + "frame.png", image);
    return image;
  }

  static Image solidImage(int width, int height, Color4B color) {
    Image image{width, height, {}};
    image.rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int i = 0; i < width * height; ++i)
      image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
  }

  TemporaryDirectory folder_;
};

// Colours within a few levels of each other: blending and filtering round differently.
inline ::testing::AssertionResult colourNear(uint32_t actual, uint32_t expected,
                                             int tolerance = 3) {
  for (int shift = 8; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xff);
    const int e = static_cast<int>((expected >> shift) & 0xff);
    if (std::abs(a - e) > tolerance)
      return ::testing::AssertionFailure()
             << std::hex << "0x" << actual << " is not near 0x" << expected << " (RRGGBBAA)";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine
