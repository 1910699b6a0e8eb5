// What later opaque pictures hide is not drawn: a dialog's panel over the scene and its shade
// leaves the pixels under it to be shaded once rather than three or four times.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/QuadGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Smaller boxes save less than it costs to cut quads round them.
constexpr int64_t kLeastOccluder = 32 * 32;
// Each command is tested against the largest few boxes seen.
constexpr size_t kMostOccluders = 4;

int64_t areaOf(const PixelBox& box) {
  return box.empty() ? 0 : int64_t{box.right - box.left} * (box.bottom - box.top);
}

PixelBox overlapOf(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

std::optional<PixelBox> Renderer::opaquePixels(const Command& command) {
  // Source alpha 1 under Alpha or Premultiplied blending, or none, gives the source whatever
  // lies beneath; Additive adds to it.
  if (!command.fullAlpha || command.blend == BlendMode::Additive) return std::nullopt;
  const DeviceVertex* q = flatQuad(command);
  if (!q) return std::nullopt;
  const Texture* texture = command.texture.get();
  if (!texture) {
    DeviceVertex corners[4];
    withWholeTexture(q, corners);
    return pixelsShowing(corners, {0, 0, 1, 1}, 1, 1);
  }
  const int width = texture->width();
  const int height = texture->height();
  if (texture->isOpaque() || (texture->soleColour() && texture->soleColour()->a == 255))
    return pixelsShowing(q, {0, 0, width, height}, width, height);
  const std::optional<PixelBox> opaque = texture->opaqueArea();
  if (!opaque) return std::nullopt;
  // Filtering reads a texel either side of a sample: the clear ones round the box reach a
  // texel into it.
  return pixelsShowing(
      q, {opaque->left + 1, opaque->top + 1, opaque->right - 1, opaque->bottom - 1}, width, height);
}

void Renderer::hideCovered(size_t first) {
  occluders_.clear();
  for (size_t k = order_.size(); k-- > first;) {
    Command& command = commands_[static_cast<size_t>(order_[k])];
    const std::optional<PixelBox> paints = opaquePixels(command);
    if (!occluders_.empty()) {
      // The box it overlaps most, for the largest cut.
      const PixelBox* best = nullptr;
      int64_t bestArea = 0;
      const PixelBounds bounds = boundsOf(
          {vertices_.data() + command.firstVertex, static_cast<size_t>(command.vertexCount)});
      const PixelBox pixels{
          static_cast<int>(std::floor(bounds.minX)), static_cast<int>(std::floor(bounds.minY)),
          static_cast<int>(std::ceil(bounds.maxX)), static_cast<int>(std::ceil(bounds.maxY))};
      for (const PixelBox& occluder : occluders_) {
        const int64_t area = areaOf(overlapOf(pixels, occluder));
        if (area > bestArea) {
          bestArea = area;
          best = &occluder;
        }
      }
      if (best) cutAway(command, bounds, *best);
    }
    // What it paints still hides what lies beneath: a part cut away was hidden already.
    if (!paints || areaOf(*paints) < kLeastOccluder) continue;
    occluders_.push_back(*paints);
    std::sort(occluders_.begin(), occluders_.end(),
              [](const PixelBox& a, const PixelBox& b) { return areaOf(a) > areaOf(b); });
    if (occluders_.size() > kMostOccluders) occluders_.pop_back();
  }
}

void Renderer::cutAway(Command& command, const PixelBounds& bounds, const PixelBox& box) {
  const auto [minX, maxX, minY, maxY] = bounds;
  const auto left = static_cast<float>(box.left), right = static_cast<float>(box.right);
  const auto top = static_cast<float>(box.top), bottom = static_cast<float>(box.bottom);
  if (minX >= left && maxX <= right && minY >= top && maxY <= bottom) {
    command.hidden = true;
    return;
  }
  const DeviceVertex* q = flatQuad(command);
  if (!q || !isOneColour(q)) return;
  DeviceVertex corners[4] = {q[0], q[1], q[2], q[3]};
  const Texture* texture = command.texture.get();
  if (!texture) withWholeTexture(q, corners);
  if (!isUprightQuad(corners, texture ? texture->width() : 1, texture ? texture->height() : 1))
    return;
  // The bands round the box: above and below across the whole quad, beside it between them.
  const float middleTop = std::clamp(top, minY, maxY);
  const float middleBottom = std::clamp(bottom, minY, maxY);
  const float pieces[4][4] = {
      {minX, minY, maxX, middleTop},
      {minX, middleBottom, maxX, maxY},
      {minX, middleTop, std::clamp(left, minX, maxX), middleBottom},
      {std::clamp(right, minX, maxX), middleTop, maxX, middleBottom},
  };
  const int firstVertex = static_cast<int>(vertices_.size());
  const int firstIndex = static_cast<int>(indices_.size());
  int count = 0;
  for (const auto& [x0, y0, x1, y1] : pieces) {
    if (x1 <= x0 || y1 <= y0) continue;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}})
      vertices_.push_back(pointAt(corners, x, y));
    for (int index : {0, 1, 2, 2, 1, 3}) indices_.push_back(count * 4 + index);
    ++count;
  }
  command.firstVertex = firstVertex;
  command.vertexCount = count * 4;
  command.firstIndex = firstIndex;
  command.indexCount = count * 6;
  command.hidden = count == 0;
}

}  // namespace engine
