#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

size_t Image::offsetOf(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
}

uint32_t Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &rgba[offsetOf(x, y)];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void Image::findTraits() {
  opaque = everyPixelOpaque();
  oneColour = everyPixelSame();
  if (opaque || !holdsEveryPixel()) return;
  visibleArea = colourClearEdges();
  if (const PixelBox box = largestOpaqueBox(); !box.empty()) opaqueArea = box;
}

// The largest rectangle under the histogram of opaque pixels running up from a row, found with
// a stack of rising columns. Only every eighth row's is looked for, which finds a box at most
// seven rows short of the largest for an eighth of the work on a picture's decode.
PixelBox Image::largestOpaqueBox() const {
  std::vector<int> heights(static_cast<size_t>(width), 0);
  std::vector<int> rising;
  PixelBox best;
  int64_t bestArea = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int& column = heights[static_cast<size_t>(x)];
      column = rgba[offsetOf(x, y) + 3] == 255 ? column + 1 : 0;
    }
    if (y % 8 != 7 && y != height - 1) continue;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      const int columnHeight = x < width ? heights[static_cast<size_t>(x)] : 0;
      while (!rising.empty() && heights[static_cast<size_t>(rising.back())] >= columnHeight) {
        const int top = heights[static_cast<size_t>(rising.back())];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const int64_t area = int64_t{top} * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {left, y + 1 - top, x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

// Filtering mixes a visible texel at an edge with its clear neighbour, and with straight alpha
// the clear one's colour (black, as drawing tools store it) darkens the edge into a dark line.
// A clear pixel beside visible ones takes their colour, weighted by their alpha: still clear,
// no longer dark. Only clear pixels change, and only visible ones are read, so it works in place.
// The same pass finds the box round the visible pixels.
PixelBox Image::colourClearEdges() {
  PixelBox box{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = &rgba[offsetOf(x, y)];
      if (pixel[3] != 0) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
        continue;
      }
      uint32_t sum[3] = {0, 0, 0};
      uint32_t weight = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
          const uint8_t* near = &rgba[offsetOf(nx, ny)];
          if (near[3] == 0) continue;
          for (int channel = 0; channel < 3; ++channel) sum[channel] += near[channel] * near[3];
          weight += near[3];
        }
      }
      if (weight == 0) continue;
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<uint8_t>((sum[channel] + weight / 2) / weight);
    }
  }
  return box.empty() ? PixelBox{} : box;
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
