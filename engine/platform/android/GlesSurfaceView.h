#pragma once

#include <memory>
#include <string>

#include "engine/scene/View.h"

namespace engine {

class GlesRenderDevice;

// A phone's view: draws through a GlesRenderDevice into the GL ES context that the platform's
// surface made current on this thread. Its frame is the surface; the platform swaps.
class GlesSurfaceView : public View {
 public:
  // Whether a GL ES 2 (or later) context is current on the calling thread.
  static bool hasCurrentContext();
  // Null (logged) when no such context is current or the size is empty.
  static GlesSurfaceView* create(const std::string& name, Size frameSize);

  void setFrameSize(Size pixels) override;
  RenderDevice* renderDevice() override;
  // The surface was made again. When it brings another context (Android drops the old one
  // on pause) a new device takes over and every texture uploads again from its image.
  void attachCurrentContext();

 private:
  GlesSurfaceView(const std::string& name, Size frameSize);
  ~GlesSurfaceView() override;

  void* context_ = nullptr;
  std::unique_ptr<GlesRenderDevice> device_;
};

}  // namespace engine
