#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures by file name, decoded once. A file that cannot be found or decoded is logged
// once and gives null.
class TextureCache {
 public:
  static TextureCache& instance();

  Texture* addImage(const std::string& fileName);
  // A texture made from pixels (downloads, text), kept under the given key.
  Texture* addImage(Image image, const std::string& key);
  Texture* textureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  // Drops the textures that nothing but the cache holds.
  void removeUnusedTextures();
  size_t size() const { return textures_.size(); }
  // What the cached textures take on a device, four bytes a pixel.
  size_t bytesHeld() const;

 private:
  TextureCache() = default;
  std::map<std::string, RefPtr<Texture>> textures_;
  std::set<std::string> undecodable_;
};

}  // namespace engine
