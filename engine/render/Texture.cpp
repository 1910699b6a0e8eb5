#include "engine/render/Texture.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

Texture* Texture::createWithImage(Image image, std::string key) {
  auto* texture = new Texture();
  texture->width_ = image.width;
  texture->height_ = image.height;
  texture->key_ = std::move(key);
  texture->image_ = std::move(image);
  texture->autorelease();
  return texture;
}

Texture* Texture::createFromFile(Image image, const std::string& path) {
  Texture* texture = createWithImage(std::move(image), path);
  texture->sourcePath_ = path;
  return texture;
}

Texture* Texture::createFromFile(const std::string& path, Size headerSize,
                                 std::shared_ptr<PendingImage> pixels) {
  Texture* texture = createWithImage(Image{}, path);
  texture->width_ = static_cast<int>(headerSize.width);
  texture->height_ = static_cast<int>(headerSize.height);
  texture->sourcePath_ = path;
  texture->pending_ = std::move(pixels);
  return texture;
}

void Texture::takePending() {
  DecodedImage decoded = std::exchange(pending_, nullptr)->take();
  if (!decoded.image.empty() && (decoded.image.width != width_ || decoded.image.height != height_))
    decoded.error = "the file changed while it was read";
  if (!decoded.error.empty()) {
    logMessage(LogPriority::Error, "images", "cannot decode %s: %s", sourcePath_.c_str(),
               decoded.error.c_str());
    // Reported once: the file is not read again, and the texture draws nothing.
    sourcePath_.clear();
    return;
  }
  image_ = std::move(decoded.image);
}

Texture* Texture::createTarget(RenderDevice& device, int width, int height) {
  auto* texture = new Texture();
  texture->width_ = width;
  texture->height_ = height;
  texture->target_ = true;
  texture->device_ = device.lifetime();
  texture->id_ = device.createTargetTexture(width, height);
  texture->autorelease();
  return texture;
}

Texture::~Texture() {
  if (RenderDevice* device = liveDevice(); device && id_) device->destroyTexture(id_);
}

RenderDevice* Texture::liveDevice() const {
  auto device = device_.lock();
  return device ? *device : nullptr;
}

RenderDevice::TextureId Texture::deviceTexture(RenderDevice& device) {
  if (liveDevice() == &device) return id_;
  if (pending_) takePending();
  // The decoder logs a file that went away or changed.
  else if (image_.empty() && !sourcePath_.empty())
    decodeImageFile(sourcePath_, image_);
  if (image_.empty()) return 0;
  device_ = device.lifetime();
  id_ = device.createTexture(image_);
  opaque_ = image_.opaque;
  visibleArea_ = image_.visibleArea;
  opaqueArea_ = image_.opaqueArea;
  if (image_.oneColour)
    soleColour_ = Color4B{image_.rgba[0], image_.rgba[1], image_.rgba[2], image_.rgba[3]};
  // Every picture in memory twice (here and on the device) is too much for a cheap phone; one
  // the device refused (beyond its texture limit) is a missing picture, and its pixels go too.
  if (!id_ || !sourcePath_.empty()) image_ = Image{};
  return id_;
}

}  // namespace engine
