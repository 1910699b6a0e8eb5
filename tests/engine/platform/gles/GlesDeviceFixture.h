#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/DeviceDrawing.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/gles/GlesContext.h"
#include "engine/platform/gles/GlesRenderDevice.h"

namespace engine {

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
