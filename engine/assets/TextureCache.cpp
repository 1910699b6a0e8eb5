/*
 * Maps names to shared textures and loads an image on its first request. A name is looked up as
 * given and then as a full path before any file is read. When the image size can be read on its
 * own, the texture is created at once with its pixels still being decoded; otherwise the whole
 * image is decoded here.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileSystem.h"
#include "engine/assets/ImageDecodePool.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache* cache = new TextureCache();
  return *cache;
}

Texture* TextureCache::addImage(const std::string& fileName) {
  if (Texture* cached = textureForKey(fileName)) return cached;
  const std::string path = FileSystem::instance().fullPathForFilename(fileName);
  if (path.empty()) return nullptr;
  if (Texture* cached = textureForKey(path)) return cached;
  // Paths that failed to decode are refused here, before another attempt and another log line.
  if (undecodable_.contains(path)) return nullptr;
  Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  if (readImageSize(path, width, height)) {
    // Sprites are sized now; the pixels are decoded in parallel while the scene is built.
    texture = Texture::createFromFile(path, {static_cast<float>(width), static_cast<float>(height)},
                                      ImageDecodePool::instance().decode(path));
  } else {
    Image image;
    // The decoder logs the failure; remember it so that it is reported once.
    if (!decodeImageFile(path, image)) {
      undecodable_.insert(path);
      return nullptr;
    }
    texture = Texture::createFromFile(std::move(image), path);
  }
  // Stored under the name as requested, so the next request for it is answered by the first
  // lookup.
  textures_[fileName] = texture;
  return texture;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
  Texture* texture = Texture::createWithImage(std::move(image), key);
  textures_[key] = texture;
  return texture;
}

Texture* TextureCache::textureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

size_t TextureCache::bytesHeld() const {
  size_t bytes = 0;
  // Computed in size_t from the dimensions: a 512 by 256 texture counts as 524288 bytes.
  for (const auto& [key, texture] : textures_)
    bytes += static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()) * 4;
  return bytes;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  textures_.erase(key);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
}

void TextureCache::removeUnusedTextures() {
  // A count of 1 is the map's own reference, so erasing the entry frees the texture.
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
