#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/PendingImage.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// An image that can be drawn. A device that replaces a lost one (a phone's GL context goes on
// pause) gets its pixels again: kept in memory, or for a picture read from a file, read again.
class Texture : public Ref {
 public:
  static Texture* createWithImage(Image image, std::string key = {});
  // The image decoded from the file at path (also its key); the pixels are let go once a
  // device holds them, as the file can give them again.
  static Texture* createFromFile(Image image, const std::string& path);
  // The picture of the file at path (also its key), of the size its header gives, while its
  // pixels are decoded elsewhere; they are taken when first drawn and let go once a device
  // holds them, as the file can give them again.
  static Texture* createFromFile(const std::string& path, Size headerSize,
                                 std::shared_ptr<PendingImage> pixels);
  // A texture that the device draws into (render-to-texture).
  static Texture* createTarget(RenderDevice& device, int width, int height);
  // Made by createTarget: its pixels change whenever it is drawn into.
  bool isTarget() const { return target_; }

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const std::string& key() const { return key_; }
  // Uploads on first use on each device; 0 when there is nothing to draw. An upload the device
  // refuses is not tried again on it, and lets the pixels go.
  RenderDevice::TextureId deviceTexture(RenderDevice& device);
  // Every pixel has full alpha, as its decoder found; known once deviceTexture has given it.
  bool isOpaque() const { return opaque_; }
  // The colour of every pixel of a picture of one colour, its decoder found; known once
  // deviceTexture has given it.
  std::optional<Color4B> soleColour() const { return soleColour_; }
  // The box round its pixels that are not wholly clear, as its decoder found (unknown: the
  // whole picture); known once deviceTexture has given it.
  std::optional<PixelBox> visibleArea() const { return visibleArea_; }
  // The largest box of its pixels that are wholly opaque, as its decoder found (unknown: none,
  // or every pixel when isOpaque); known once deviceTexture has given it.
  std::optional<PixelBox> opaqueArea() const { return opaqueArea_; }

 private:
  Texture() = default;
  ~Texture() override;

  int width_ = 0;
  int height_ = 0;
  std::string key_;
  Image image_;
  // Set for a picture of a file: where its pixels come from when a device needs them again.
  std::string sourcePath_;
  std::shared_ptr<PendingImage> pending_;
  RenderDevice* liveDevice() const;
  // The decoded pixels, when they match the header the sprites were sized by.
  void takePending();

  std::weak_ptr<RenderDevice*> device_;
  RenderDevice::TextureId id_ = 0;
  bool target_ = false;
  bool opaque_ = false;
  std::optional<Color4B> soleColour_;
  std::optional<PixelBox> visibleArea_;
  std::optional<PixelBox> opaqueArea_;
};

}  // namespace engine
