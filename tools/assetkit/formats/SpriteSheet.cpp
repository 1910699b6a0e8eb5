/*
 * Packs frames into one texture and describes them in a plist. pack only computes positions and
 * the sheet's size; write then paints each frame at its position and records the same rectangle.
 * Placements and frames are matched by index, so both must keep the order in which frames were
 * added.
 */
#include "formats/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "formats/PlistValue.h"
#include "kit/AssetOutput.h"

namespace {
// Pixels left free between neighbouring frames, across and down.
constexpr int kGap = 2;

std::string rectText(int x, int y, int w, int h) {
  return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," +
         std::to_string(h) + "}}";
}

std::string sizeText(int w, int h) {
  return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}
}  // namespace

void SpriteSheet::add(const std::string& frameName, Canvas frame) {
  frames_.push_back({frameName, std::move(frame)});
}

std::vector<SpriteSheet::Placement> SpriteSheet::pack(int& width, int& height) const {
  std::vector<std::size_t> order;
  double area = 0;
  int widest = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Canvas& image = frames_[i].image;
    order.push_back(i);
    // The gap counts as part of each frame. Converting to double first keeps the product from
    // overflowing an int.
    area += double(image.width() + kGap) * (image.height() + kGap);
    widest = std::max(widest, image.width() + kGap);
  }
  // Sorts indices, not frames, so the plist order is unaffected. The stable sort keeps frames of
  // equal height in the order they were added.
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return frames_[a].image.height() > frames_[b].image.height();
  });
  // Aims a little wider than a square of the same area, but never narrower than the widest frame.
  // Four 30 by 30 frames have an area of 4096 with gaps, so the width is 71: two frames fit on a
  // shelf and the height becomes 62.
  width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.1)));
  std::vector<Placement> placements(frames_.size());
  int x = 0, y = 0, shelfHeight = 0;
  for (std::size_t index : order) {
    const Canvas& image = frames_[index].image;
    // The gap after the last frame may hang over the edge. The sheet's first frame cannot wrap, as
    // the width covers the widest one.
    if (x + image.width() > width) {
      x = 0;
      y += shelfHeight + kGap;
      shelfHeight = 0;
    }
    // Stored under the frame's own index, not its rank in the sorted order.
    placements[index] = {x, y};
    x += image.width() + kGap;
    shelfHeight = std::max(shelfHeight, image.height());
  }
  height = y + shelfHeight;
  return placements;
}

void SpriteSheet::write(AssetOutput& output, const std::string& plistPath) const {
  int width = 0, height = 0;
  const std::vector<Placement> placements = pack(width, height);
  // Without frames pack gives 0 by 0, so the texture is held to at least one pixel each way.
  Canvas texture(std::max(width, 1), std::max(height, 1));
  PlistValue frames = PlistValue::dictionary();
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    const Placement& placement = placements[i];
    const Canvas& image = frames_[i].image;
    texture.paintCanvas(image, placement.x, placement.y);
    PlistValue entry = PlistValue::dictionary();
    entry.set("frame",
              PlistValue::text(rectText(placement.x, placement.y, image.width(), image.height())));
    // Frames are stored whole and upright, so the offset is zero and the source rectangle covers
    // the full image.
    entry.set("offset", PlistValue::text("{0,0}"));
    entry.set("rotated", PlistValue::boolean(false));
    entry.set("sourceColorRect", PlistValue::text(rectText(0, 0, image.width(), image.height())));
    entry.set("sourceSize", PlistValue::text(sizeText(image.width(), image.height())));
    // Names must be unique within a sheet: a repeated one replaces the earlier entry, though both
    // images are painted.
    frames.set(frames_[i].name, std::move(entry));
  }
  // "ui/icons.plist" gives "ui/icons.png". The plist holds only "icons.png", as the texture lies
  // beside it.
  const std::string texturePath = std::filesystem::path(plistPath).replace_extension(".png");
  const std::string textureName = std::filesystem::path(texturePath).filename();
  PlistValue metadata = PlistValue::dictionary();
  metadata.set("format", PlistValue::integer(2));
  metadata.set("realTextureFileName", PlistValue::text(textureName));
  metadata.set("size", PlistValue::text(sizeText(texture.width(), texture.height())));
  metadata.set("textureFileName", PlistValue::text(textureName));
  PlistValue document = PlistValue::dictionary();
  document.set("frames", std::move(frames));
  document.set("metadata", std::move(metadata));
  output.writeData(plistPath, document.documentText());
  output.writePng(texturePath, texture);
}
