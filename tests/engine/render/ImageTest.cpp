#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Image picture(int width, int height, const std::vector<uint32_t>& pixels) {
  Image image;
  image.width = width;
  image.height = height;
  for (uint32_t pixel : pixels)
    image.rgba.insert(image.rgba.end(),
                      {static_cast<uint8_t>(pixel >> 24), static_cast<uint8_t>(pixel >> 16),
                       static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)});
  return image;
}

// Clear pixels beside visible ones take their colour, weighted by alpha, and stay clear; the
// visible ones and clear pixels with nothing visible beside them keep theirs.
TEST(ImageTest, ClearPixelsBesideVisibleOnesTakeTheColourAroundThem) {
  Image image = picture(4, 2,
                        {0xff0000ff, 0x00000000, 0x00000000, 0x00000000,  //
                         0x0000ff40, 0x00000000, 0x00000000, 0x12345600});
  image.findTraits();
  EXPECT_FALSE(image.opaque);
  // Red of alpha 255 and blue of alpha 64 around: (255 * 255) / 319 red, (255 * 64) / 319 blue.
  EXPECT_EQ(image.pixel(1, 0), 0xcc003300u);
  EXPECT_EQ(image.pixel(1, 1), 0xcc003300u);
  EXPECT_EQ(image.pixel(0, 0), 0xff0000ffu);
  EXPECT_EQ(image.pixel(0, 1), 0x0000ff40u);
  EXPECT_EQ(image.pixel(2, 0), 0x00000000u);
  EXPECT_EQ(image.pixel(3, 1), 0x12345600u);
}

TEST(ImageTest, AnOpaquePictureIsLeftAsItIs) {
  Image image = picture(2, 1, {0x102030ff, 0x405060ff});
  image.findTraits();
  EXPECT_TRUE(image.opaque);
  EXPECT_EQ(image.pixel(0, 0), 0x102030ffu);
  EXPECT_EQ(image.pixel(1, 0), 0x405060ffu);
}

// The largest box of opaque pixels: here the lower-right L's upright stroke, taller than its
// foot is wide; no box where no pixel is opaque.
TEST(ImageTest, TheLargestBoxOfOpaquePixelsIsFound) {
  constexpr uint32_t o = 0xffffffff, h = 0xffffff80, c = 0;
  Image image = picture(5, 4, {c, o, o, h, c,  //
                               c, o, o, h, o,  //
                               c, o, o, o, o,  //
                               o, o, o, o, c});
  image.findTraits();
  ASSERT_TRUE(image.opaqueArea);
  EXPECT_EQ(image.opaqueArea->left, 1);
  EXPECT_EQ(image.opaqueArea->top, 0);
  EXPECT_EQ(image.opaqueArea->right, 3);
  EXPECT_EQ(image.opaqueArea->bottom, 4);

  Image faint = picture(2, 2, {h, h, c, h});
  faint.findTraits();
  EXPECT_FALSE(faint.opaqueArea);
}

}  // namespace
}  // namespace engine
