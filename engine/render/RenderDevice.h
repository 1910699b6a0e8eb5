#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/Image.h"

namespace engine {

// Premultiplied is for a source whose colour is times its alpha already, as a target holds what
// was blended into it from clear: blended by Alpha again its soft parts would darken.
enum class BlendMode { Alpha, Additive, Opaque, Premultiplied };

// How a texture is read between its texels. Nearest gives what filtering gives wherever every
// pixel's centre falls on a texel's centre, and a software rasteriser reads a quarter as much.
enum class Sampling { Filtered, Nearest };

// A vertex in device pixels (origin top left), ready to draw.
struct DeviceVertex {
  float x;
  float y;
  Color4B color;
  float u;
  float v;
  bool operator==(const DeviceVertex&) const = default;
};

// What the renderer needs of a GPU: textures, targets and textured triangles. The SDL
// implementation lives in the platform layer.
class RenderDevice {
 public:
  using TextureId = uint32_t;  // 0 means none
  RenderDevice() : lifetime_(std::make_shared<RenderDevice*>(this)) {}
  virtual ~RenderDevice() = default;
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;
  // Expires when the device goes, so textures never reach a device that is gone.
  std::weak_ptr<RenderDevice*> lifetime() const { return lifetime_; }

  virtual TextureId createTexture(const Image& image) = 0;
  virtual TextureId createTargetTexture(int width, int height) = 0;
  virtual void destroyTexture(TextureId texture) = 0;
  // 0 draws to the screen.
  virtual void setTarget(TextureId texture) = 0;
  virtual void clear(Color4B color) = 0;
  virtual void drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                             const DeviceVertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  virtual void present() = 0;
  // Waits until everything sent so far has been drawn: a present may return long before.
  virtual void finish() {}
  // Pixels of the current target.
  virtual bool readPixels(Image& out) = 0;
  // Size in pixels of the screen.
  virtual Size outputSize() const = 0;

 private:
  std::shared_ptr<RenderDevice*> lifetime_;
};

}  // namespace engine
