#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "engine/render/Image.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

struct Layout {
  const char* what;
  png_uint_32 format;
  std::vector<png_byte> pixels;  // two pixels in the file's layout
  uint32_t first;                // what they decode to, 0xRRGGBBAA
  uint32_t second;
  bool opaque;  // what the decoder finds for the drawing to go by
  bool oneColour;
};

// Every kind of PNG comes out as the straight-alpha RGBA rows the renderer uploads, and says
// whether it is opaque and of one colour.
TEST(PngFileTest, EveryLayoutDecodesToRgbaRows) {
  const Layout layouts[] = {
      {"grey", PNG_FORMAT_GRAY, {0x20, 0xf0}, 0x202020ff, 0xf0f0f0ff, true, false},
      {"grey and alpha",
       PNG_FORMAT_GA,
       {0x20, 0x80, 0xf0, 0x00},
       0x20202080,
       0x20202000,  // clear beside a visible pixel: its colour, for filtering at the edge
       false,
       false},
      {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 250, 251, 252}, 0x010203ff, 0xfafbfcff, true, false},
      {"rgb of one colour", PNG_FORMAT_RGB, {0, 0, 0, 0, 0, 0}, 0x000000ff, 0x000000ff, true, true},
      {"rgba",
       PNG_FORMAT_RGBA,
       {1, 2, 3, 4, 250, 251, 252, 253},
       0x01020304,
       0xfafbfcfd,
       false,
       false},
      {"rgba of full alpha",
       PNG_FORMAT_RGBA,
       {1, 2, 3, 255, 4, 5, 6, 255},
       0x010203ff,
       0x040506ff,
       true,
       false},
      {"rgba of one translucent colour",
       PNG_FORMAT_RGBA,
       {1, 2, 3, 4, 1, 2, 3, 4},
       0x01020304,
       0x01020304,
       false,
       true},
      {"bgra",
       PNG_FORMAT_BGRA,
       {3, 2, 1, 4, 252, 251, 250, 253},
       0x01020304,
       0xfafbfcfd,
       false,
       false},
  };
  TemporaryDirectory folder;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    const std::string path = folder.path() + "picture.png";
    png_image written{};
    written.version = PNG_IMAGE_VERSION;
    written.width = 2;
    written.height = 1;
    written.format = layout.format;
    ASSERT_TRUE(
        png_image_write_to_file(&written, path.c_str(), 0, layout.pixels.data(), 0, nullptr));
    Image image;
    std::string error;
    ASSERT_TRUE(decodeImageFile(path, image, error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    EXPECT_EQ(image.rgba.size(), 8u);
    EXPECT_EQ(image.pixel(0, 0), layout.first);
    EXPECT_EQ(image.pixel(1, 0), layout.second);
    EXPECT_EQ(image.opaque, layout.opaque);
    EXPECT_EQ(image.oneColour, layout.oneColour);
    int width = 0;
    int height = 0;
    ASSERT_TRUE(readImageSize(path, width, height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
  }
}

TEST(PngFileTest, AFileCutShortGivesItsSizeButNoPixels) {
  TemporaryDirectory folder;
  Image image;
  image.width = 64;
  image.height = 64;
  for (int i = 0; i < 64 * 64 * 4; ++i) image.rgba.push_back(static_cast<uint8_t>(i * 7));
  const std::string path = folder.path() + "cut.png";
  ASSERT_TRUE(encodePngFile(image, path));
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

  int width = 0;
  int height = 0;
  EXPECT_TRUE(readImageSize(path, width, height));
  EXPECT_EQ(width, 64);
  std::string error;
  Image decoded;
  decoded.width = 5;
  EXPECT_FALSE(decodeImageFile(path, decoded, error));
  EXPECT_FALSE(error.empty());
  // Nothing half-decoded is handed out.
  EXPECT_EQ(decoded.width, 5);
  EXPECT_TRUE(decoded.rgba.empty());
}

}  // namespace
}  // namespace engine
