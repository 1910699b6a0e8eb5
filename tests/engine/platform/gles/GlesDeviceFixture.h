#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/gles/GlesContext.h"
#include "engine/platform/gles/GlesRenderDevice.h"

namespace engine {

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

struct Quad {
  DeviceVertex vertices[4];
};

inline Quad quad(float x0, float y0, float x1, float y1, Color4B color = {}) {
  return {
      {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x0, y1, color, 0, 1}, {x1, y1, color, 1, 1}}};
}

inline void drawQuad(RenderDevice& device, RenderDevice::TextureId texture, BlendMode blend,
                     const Quad& q) {
  device.drawTriangles(texture, blend, q.vertices, 4, kQuadIndices, 6);
}

inline Image readPixels(RenderDevice& device) {
  Image image;
  EXPECT_TRUE(device.readPixels(image));
  return image;
}

// A line of the device's own module that says this.
inline bool glesLogged(const LogRecorder& log, const std::string& text) {
  for (const LogLine& line : log.lines())
    if (line.tag == "gles" && line.text.find(text) != std::string::npos) return true;
  return false;
}

// A GL ES device over a context of its own, next to the offscreen desktop view and its SDL
// device, both of 64 x 48 pixels.
class GlesDeviceFixture : public OffscreenViewFixture {
 protected:
  static constexpr Size kPixels{64, 48};

  void SetUp() override {
    OffscreenViewFixture::SetUp();
    DesktopView* view = openView(kPixels);
    ASSERT_NE(view, nullptr);
    sdl_ = view->sdlRenderDevice();
    context_ = std::make_unique<GlesContext>(kPixels);
    ASSERT_TRUE(context_->isValid()) << "no GL ES 2 context: " << context_->error();
    gles_ = std::make_unique<GlesRenderDevice>(kPixels);
    ASSERT_TRUE(gles_->isReady());
  }
  void TearDown() override {
    if (context_) context_->makeCurrent();
    gles_.reset();
    context_.reset();
    OffscreenViewFixture::TearDown();
  }

  SdlRenderDevice* sdl_ = nullptr;
  std::unique_ptr<GlesContext> context_;
  std::unique_ptr<GlesRenderDevice> gles_;
};

}  // namespace engine
