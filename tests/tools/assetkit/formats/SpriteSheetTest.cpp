/*
 * Packs five solid-coloured frames into a sheet, writes it to a temporary folder, then reads back
 * both the texture and its plist. Every frame has its own size and its own red level, so a
 * described rectangle can be checked against the pixels that really lie there. The rectangles are
 * also compared with each other to prove the spacing between frames.
 */
#include "formats/SpriteSheet.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "kit/AssetOutput.h"
#include "support/TemporaryDirectory.h"

namespace {
struct Rect {
  int x, y, w, h;
};

// Reads the plist form {{x,y},{w,h}}. sscanf returns the count of numbers it converted, so 4 means
// that none is missing, and fields it did not reach stay zero.
Rect parseRect(const std::string& text) {
  Rect r{};
  EXPECT_EQ(std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h), 4) << text;
  return r;
}

Canvas filled(int width, int height, double red) {
  Canvas canvas(width, height);
  cairo_set_source_rgb(canvas.cr(), red, 0.5, 0.25);
  cairo_paint(canvas.cr());
  return canvas;
}

// The red channel of a pixel (cairo stores ARGB words, premultiplied; ours are opaque).
int redAt(const Canvas& canvas, int x, int y) {
  // Cairo may still hold drawing back, so the surface is flushed before its memory is read
  // directly.
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  // The stride is in bytes and may exceed width * 4 because of row padding, so rows must be
  // stepped by it.
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return static_cast<int>((pixel >> 16) & 0xff);
}

// The value is the element right after its key. A missing key gives an empty node whose
// child_value() is an empty string, so chained lookups fail the comparison without crashing.
pugi::xml_node valueOf(pugi::xml_node dictionary, const char* key) {
  for (pugi::xml_node entry = dictionary.child("key"); entry; entry = entry.next_sibling("key"))
    if (std::string(entry.child_value()) == key) return entry.next_sibling();
  return {};
}

TEST(SpriteSheetTest, PacksFramesApartAndDescribesWhereEachLies) {
  // Declared first so that it is destroyed last, after everything that uses paths inside it.
  engine::TemporaryDirectory folder;
  AssetOutput output(folder.path() + "data", folder.path() + "art", folder.path(), folder.path());
  SpriteSheet sheet;
  const std::vector<std::pair<int, int>> sizes = {{40, 60}, {70, 20}, {10, 10}, {64, 64}, {33, 47}};
  // Red rises by 40 a frame, from 40 for f0 to 200 for f4, which leaves neighbouring frames far
  // apart compared with the tolerance of 1 used below.
  for (std::size_t i = 0; i < sizes.size(); ++i)
    sheet.add("f" + std::to_string(i) + ".png",
              filled(sizes[i].first, sizes[i].second, (i + 1) * 40 / 255.0));
  sheet.write(output, "sheets/test.plist");
  ASSERT_EQ(output.errorCount(), 0);

  const Canvas texture = Canvas::fromPngFile(folder.path() + "data/sheets/test.png");
  ASSERT_TRUE(texture.isValid());
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((folder.path() + "data/sheets/test.plist").c_str()));
  const pugi::xml_node root = document.child("plist").child("dict");
  std::vector<Rect> placed;
  int index = 0;
  const pugi::xml_node frames = valueOf(root, "frames");
  // The index advances together with the keys, so this also requires the frames to be listed in
  // the order they were added.
  for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key"), ++index) {
    EXPECT_EQ(std::string(key.child_value()), "f" + std::to_string(index) + ".png");
    const pugi::xml_node frame = key.next_sibling();
    const Rect r = parseRect(valueOf(frame, "frame").child_value());
    EXPECT_EQ(r.w, sizes[index].first);
    EXPECT_EQ(r.h, sizes[index].second);
    EXPECT_EQ(std::string(valueOf(frame, "sourceSize").child_value()),
              "{" + std::to_string(r.w) + "," + std::to_string(r.h) + "}");
    EXPECT_LE(r.x + r.w, texture.width());
    EXPECT_LE(r.y + r.h, texture.height());
    // Samples the middle of the frame: for f0, 40 by 60, that is 20 right and 30 down from its
    // corner, where red must be about 40.
    EXPECT_NEAR(redAt(texture, r.x + r.w / 2, r.y + r.h / 2), (index + 1) * 40, 1);
    for (const Rect& other : placed) {
      // Two clear pixels along one axis are enough. A frame at x 0 that is 40 wide lets its right
      // neighbour start at 42, but not at 41.
      const bool apart = r.x >= other.x + other.w + 2 || other.x >= r.x + r.w + 2 ||
                         r.y >= other.y + other.h + 2 || other.y >= r.y + r.h + 2;
      EXPECT_TRUE(apart) << "frame " << index << " touches another";
    }
    placed.push_back(r);
  }
  // The loop checks only the frames it finds, so the count is what reveals a missing one.
  EXPECT_EQ(placed.size(), sizes.size());
  const pugi::xml_node metadata = valueOf(root, "metadata");
  EXPECT_STREQ(valueOf(metadata, "textureFileName").child_value(), "test.png");
  EXPECT_EQ(std::string(valueOf(metadata, "size").child_value()),
            "{" + std::to_string(texture.width()) + "," + std::to_string(texture.height()) + "}");
}

}  // namespace
