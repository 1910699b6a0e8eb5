#include "engine/render/Image.h"

#include <cstring>

namespace engine {

uint32_t Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p =
      &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void Image::findTraits() {
  opaque = everyPixelOpaque();
  oneColour = everyPixelSame();
}

bool Image::everyPixelOpaque() const {
  if (!holdsEveryPixel()) return false;
  for (size_t alpha = 3; alpha < rgba.size(); alpha += 4)
    if (rgba[alpha] != 255) return false;
  return true;
}

bool Image::everyPixelSame() const {
  if (!holdsEveryPixel()) return false;
  for (size_t offset = 4; offset < rgba.size(); offset += 4)
    if (std::memcmp(&rgba[offset], rgba.data(), 4) != 0) return false;
  return true;
}

bool Image::holdsEveryPixel() const {
  return !empty() && rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

}  // namespace engine
