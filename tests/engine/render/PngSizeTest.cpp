/*
 * Writes PNG fixtures, damaged copies and other bytes to a temporary folder and checks that
 * readPngSize gives a size for the whole pictures and nothing for the rest.
 */
#include "engine/render/PngSize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TEST(PngSizeTest, ReadsTheHeaderOfAWholePngOnly) {
  TemporaryDirectory folder;
  const std::string bomb = bytesOf(TEST_FIXTURES_DIR "/images/bomb.png");
  const std::string dot = bytesOf(TEST_FIXTURES_DIR "/particles/dot.png");
  // The first 24 bytes of a PNG end with its width and height, so header.png holds the size and
  // must still be refused.
  const struct {
    const char* name;
    std::string bytes;
    std::optional<PixelSize> size;
  } cases[] = {
      {"bomb.png", bomb, PixelSize{20000, 20000}},
      {"dot.png", dot, PixelSize{8, 8}},
      {"cut.png", bomb.substr(0, bomb.size() / 2), std::nullopt},
      {"header.png", bomb.substr(0, 24), std::nullopt},
      {"html.png", "<html>not found</html>", std::nullopt},
      {"empty.png", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<PixelSize> size = readPngSize(folder.write(c.name, c.bytes));
    // Stops on a mismatch, so c.size holds a value wherever size does below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (size) {
      EXPECT_EQ(size->width, c.size->width) << c.name;
      EXPECT_EQ(size->height, c.size->height) << c.name;
    }
  }
  EXPECT_FALSE(readPngSize(folder.path() + "missing.png"));
  EXPECT_FALSE(readPngSize(folder.path()));
}

}  // namespace
}  // namespace engine
