/*
 * Checks the sprite frame cache against property-list sheets: how each layout's numbers are read,
 * where the texture is looked for, and what is kept when something is missing. Ready-made sheets
 * come from the fixtures folder, which SetUp makes the default root; other tests switch to a
 * temporary root and write their own sheets and pictures there before loading. The cache is one
 * shared instance, so the exact counts expected here hold just when it is empty at the start of a
 * test.
 */
#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Wraps two fragments in a complete document. The text is inserted as it is, without escaping, so
// each argument must already be balanced key and value elements.
std::string sheet(const std::string& frames, const std::string& metadata) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
         "<key>frames</key><dict>" +
         frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

std::string textureName(const std::string& name) {
  return "<key>textureFileName</key><string>" + name + "</string>";
}

// The smallest useful sheet entry: a rectangle with no offset, rotation or original size. Sheets
// that share it also share the frame name a.png.
const std::string kOneFrame =
    "<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>";

class SpriteSheetTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FileSystem::instance().setDefaultRoot(TEST_FIXTURES_DIR);
  }
  // The root is process-wide state, so it is put back before the next test can see it.
  void TearDown() override {
    FileSystem::instance().setDefaultRoot("./");
    EngineFixture::TearDown();
  }
  // Call this before loading a sheet the test has written, because SetUp leaves the root at the
  // fixtures folder.
  void useTemporaryRoot() { FileSystem::instance().setDefaultRoot(data.path()); }
  void writePng(const std::string& name, int width) {
    Image image;
    image.width = width;
    image.height = 4;
    // The height is fixed at 4 rows of 4-byte pixels, hence width * 16 bytes: 128 for a width of
    // 8.
    image.rgba.assign(static_cast<size_t>(width) * 16, 255);
    data.write(name, "");
    ASSERT_TRUE(encodePngFile(image, data.path() + name));
  }

  TemporaryDirectory data;
  SpriteFrameCache& cache = SpriteFrameCache::instance();
};

TEST_F(SpriteSheetTest, FormatTwoFramesKeepRectangleRotationOffsetAndOriginalSize) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/digits.plist"));
  SpriteFrame* plain = cache.spriteFrameByName("c0.png");
  SpriteFrame* turned = cache.spriteFrameByName("c1.png");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(plain->rect(), Rect(2, 4, 40, 56));
  EXPECT_FALSE(plain->isRotated());
  EXPECT_EQ(plain->offset(), Vec2(1, -2));
  EXPECT_EQ(plain->originalSize(), Size(44, 64));
  EXPECT_EQ(turned->rect(), Rect(44, 4, 50, 30));
  EXPECT_TRUE(turned->isRotated());
  // The texture named in the metadata, beside the plist, shared by the frames.
  ASSERT_NE(plain->texture(), nullptr);
  EXPECT_EQ(plain->texture()->width(), 128);
  // Both frames must point to one texture object, not to two loads of the same picture.
  EXPECT_EQ(turned->texture(), plain->texture());
  Sprite* sprite = Sprite::createWithSpriteFrameName("c0.png");
  // The sprite takes the original 44 x 64, not the 40 x 56 rectangle cut from the sheet.
  EXPECT_EQ(sprite->contentSize(), Size(44, 64));
}

TEST_F(SpriteSheetTest, FormatThreeFramesWithAliasesAndTheTextureNamedAfterThePlist) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/coins.plist"));
  EXPECT_EQ(cache.size(), 3u);
  SpriteFrame* frame = cache.spriteFrameByName("0.png");
  ASSERT_NE(frame, nullptr);
  // An alias leads to the same frame object, so the two names cannot drift apart.
  EXPECT_EQ(cache.spriteFrameByName("coin-first.png"), frame);
  EXPECT_EQ(frame->rect(), Rect(30, 1, 20, 28));
  EXPECT_TRUE(frame->isRotated());
  EXPECT_EQ(frame->offset(), Vec2(-1.5f, 2));
  EXPECT_EQ(frame->originalSize(), Size(24, 32));
  EXPECT_FALSE(cache.spriteFrameByName("1.png")->isRotated());
  ASSERT_NE(frame->texture(), nullptr);
  EXPECT_EQ(frame->texture()->width(), 64);
}

TEST_F(SpriteSheetTest, FormatZeroNumbersAreRead) {
  useTemporaryRoot();
  // The metadata below names no texture, so old.plist has to lead to old.png by its own name.
  writePng("old.png", 8);
  data.write("old.plist",
             sheet("<key>f</key><dict><key>x</key><integer>1</integer><key>y</key>"
                   "<integer>2</integer><key>width</key><integer>3</integer><key>height</key>"
                   "<integer>4</integer><key>offsetX</key><real>0.5</real><key>offsetY</key>"
                   "<real>-1</real><key>originalWidth</key><integer>5</integer>"
                   "<key>originalHeight</key><integer>-6</integer></dict>",
                   "<key>format</key><integer>0</integer>"));
  ASSERT_TRUE(cache.addSpriteFramesWithFile("old.plist"));
  SpriteFrame* frame = cache.spriteFrameByName("f");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->rect(), Rect(1, 2, 3, 4));
  EXPECT_EQ(frame->offset(), Vec2(0.5f, -1));
  // The sheet says -6 for the original height and the frame holds 6: the sign is dropped here,
  // while the negative offset above keeps its sign.
  EXPECT_EQ(frame->originalSize(), Size(5, 6));
  EXPECT_NE(frame->texture(), nullptr);
}

TEST_F(SpriteSheetTest, TheTextureIsLookedForBesideThePlistBeforeTheSearchPaths) {
  useTemporaryRoot();
  // The widths 4, 8 and 16 tell the pictures apart, so the width of the loaded texture shows which
  // file was chosen.
  writePng("art/t.png", 4);
  writePng("t.png", 8);
  writePng("shared/u.png", 16);
  data.write("art/beside.plist", sheet(kOneFrame, textureName("t.png")));
  data.write("art/elsewhere.plist", sheet(kOneFrame, textureName("shared/u.png")));
  ASSERT_TRUE(cache.addSpriteFramesWithFile("art/beside.plist"));
  // t.png exists both beside the sheet (width 4) and at the root (width 8); the one beside it
  // wins.
  EXPECT_EQ(cache.spriteFrameByName("a.png")->texture()->width(), 4);
  ASSERT_TRUE(cache.addSpriteFramesWithFile("art/elsewhere.plist"));
  // No art/shared/u.png exists, so the name is resolved from the root. The second sheet's a.png
  // has also replaced the frame of that name from the first.
  EXPECT_EQ(cache.spriteFrameByName("a.png")->texture()->width(), 16);
}

TEST_F(SpriteSheetTest, AMissingTextureStillAddsTheFramesAndIsLoggedOnce) {
  useTemporaryRoot();
  data.write("lost.plist", sheet(kOneFrame, textureName("nowhere.png")));
  LogRecorder log;
  // A lost texture does not make the load fail; the frames are registered with a null texture.
  ASSERT_TRUE(cache.addSpriteFramesWithFile("lost.plist"));
  ASSERT_TRUE(cache.hasSpriteFrame("a.png"));
  EXPECT_EQ(cache.spriteFrameByName("a.png")->texture(), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("nowhere.png"), std::string::npos);
}

TEST_F(SpriteSheetTest, UnreadableSheetsAddNothing) {
  useTemporaryRoot();
  // Three ways to fail: elements left open, a well-formed sheet without frames, and a file that
  // does not exist.
  data.write("broken.plist", "<plist><dict><key>frames</key><dict>");
  data.write("framesless.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
  for (const char* name : {"broken.plist", "framesless.plist", "absent.plist"}) {
    SCOPED_TRACE(name);
    // A new recorder for each sheet, so the count of one line does not include earlier turns.
    LogRecorder log;
    EXPECT_FALSE(cache.addSpriteFramesWithFile(name));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(cache.size(), 0u);
  }
}

TEST_F(SpriteSheetTest, RemovingASheetRemovesOnlyItsFrames) {
  ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/digits.plist"));
  ASSERT_TRUE(cache.addSpriteFramesWithFile("sheets/coins.plist"));
  // The sheet is identified by the same file name it was added with.
  cache.removeSpriteFramesFromFile("sheets/digits.plist");
  EXPECT_FALSE(cache.hasSpriteFrame("c0.png"));
  EXPECT_FALSE(cache.hasSpriteFrame("c1.png"));
  EXPECT_TRUE(cache.hasSpriteFrame("0.png"));
  // The count matches that of the coins sheet loaded alone, so nothing of it was lost.
  EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace engine
