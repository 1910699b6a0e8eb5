#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

// Keeps every draw call so that tests can see what would reach the GPU, and in what order.
class RecordingRenderDevice : public RenderDevice {
 public:
  struct Draw {
    TextureId texture;
    TextureId target;
    BlendMode blend;
    Sampling sampling;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
  };

  explicit RecordingRenderDevice(Size output = {640, 960}) : output_(output) {}

  TextureId createTexture(const Image& image) override {
    uploadedSizes.push_back({static_cast<float>(image.width), static_cast<float>(image.height)});
    if (largestSide > 0 && (image.width > largestSide || image.height > largestSide)) return 0;
    uploaded.push_back(image);
    return ++lastId_;
  }
  TextureId createTargetTexture(int width, int height) override {
    targetSizes.push_back({static_cast<float>(width), static_cast<float>(height)});
    targetIds.push_back(++lastId_);
    return lastId_;
  }
  void destroyTexture(TextureId texture) override { destroyed.push_back(texture); }
  void setTarget(TextureId texture) override { target_ = texture; }
  void clear(Color4B) override { ++clears; }
  void drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                     const DeviceVertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override {
    draws.push_back({texture, target_, blend, sampling,
                     std::vector<DeviceVertex>(vertices, vertices + vertexCount),
                     std::vector<int>(indices, indices + indexCount)});
  }
  void present() override { ++presents; }
  void finish() override {
    if (whileFinishing) whileFinishing();
  }
  // Reads the current target as clear pixels of its size, when targets are readable.
  bool readPixels(Image& out) override {
    const auto made = std::find(targetIds.begin(), targetIds.end(), target_);
    if (!targetsReadable || made == targetIds.end()) return false;
    const Size size = targetSizes[static_cast<size_t>(made - targetIds.begin())];
    out = Image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    out.rgba.assign(static_cast<size_t>(size.width * size.height) * 4, 0);
    ++targetsRead;
    return true;
  }
  Size outputSize() const override { return output_; }

  std::vector<Draw> draws;
  // Every upload tried, refused ones included.
  std::vector<Size> uploadedSizes;
  // Uploads with a longer side fail, as beyond a GPU's texture limit; 0 for no limit.
  int largestSide = 0;
  std::vector<Image> uploaded;
  std::vector<Size> targetSizes;
  std::vector<TextureId> targetIds;
  bool targetsReadable = false;
  int targetsRead = 0;
  std::vector<TextureId> destroyed;
  int clears = 0;
  int presents = 0;
  // Stands for the GPU's work that a finish waits for.
  std::function<void()> whileFinishing;

 private:
  Size output_;
  TextureId lastId_ = 0;
  TextureId target_ = 0;
};

}  // namespace engine
