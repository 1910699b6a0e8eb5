#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/gles/GlesProgram.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// The render device of a phone: OpenGL ES 2 calls into the context that the platform made
// current on the calling thread, drawing what SdlRenderDevice draws. The platform swaps.
class GlesRenderDevice : public RenderDevice {
 public:
  // Builds its shader in the current context. When that fails (logged) the device makes no
  // textures and draws nothing.
  explicit GlesRenderDevice(Size outputSize);
  ~GlesRenderDevice() override;

  bool isReady() const { return program_.isValid(); }
  // Whether the context holding this device's objects is the current one.
  bool ownsCurrentContext() const;
  void setOutputSize(Size pixels);
  // The context went with the surface: its object names are no longer ours to delete.
  void abandonContext();

  TextureId createTexture(const Image& image) override;
  TextureId createTargetTexture(int width, int height) override;
  void destroyTexture(TextureId texture) override;
  void setTarget(TextureId texture) override;
  void clear(Color4B color) override;
  void drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                     const DeviceVertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void present() override {}
  void finish() override;
  bool readPixels(Image& out) override;
  Size outputSize() const override { return outputSize_; }

 private:
  struct Entry {
    unsigned texture;
    unsigned framebuffer;  // 0 unless a target
    int width;
    int height;
    Sampling sampling;
  };
  enum Problem : unsigned { kDrawProblem = 1, kTargetProblem = 2 };

  void bindVertexLayout();
  // nearest: sample the nearest texel, which a picture of one colour gives for less.
  unsigned newTexture(int width, int height, const void* rgba, Sampling sampling);
  TextureId add(Entry entry);
  void bindTarget();
  void applyBlend(BlendMode blend);
  void reportOnce(Problem problem, const char* format, ...);

  Size outputSize_;
  GlesProgram program_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned screenFramebuffer_ = 0;
  unsigned white_ = 0;
  std::unordered_map<TextureId, Entry> textures_;
  TextureId lastId_ = 0;
  TextureId target_ = 0;
  int blend_ = -1;
  unsigned reported_ = 0;
  bool abandoned_ = false;
  std::vector<uint16_t> shortIndices_;
  std::vector<DeviceVertex> unrolled_;
};

}  // namespace engine
