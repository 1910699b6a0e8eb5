#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class TextureCacheTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba.assign(24, 200);
    ASSERT_TRUE(encodePngFile(image, data.path() + "three.png"));
    data.write("broken.png", "not an image");
    FileSystem::instance().setDefaultRoot(data.path());
  }
  void TearDown() override {
    FileSystem::instance().setDefaultRoot("./");
    EngineFixture::TearDown();
  }

  TemporaryDirectory data;
  TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, AnImageIsDecodedOnceAndSizesTheSprite) {
  Texture* texture = cache.addImage("three.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(cache.addImage("three.png"), texture);
  Sprite* sprite = Sprite::create("three.png");
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->contentSize(), Size(3, 2));
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseInUse) {
  RefPtr<Sprite> sprite = Sprite::create("three.png");
  Image other;
  other.width = other.height = 1;
  other.rgba.assign(4, 0);
  cache.addImage(other, "other");
  AutoreleasePool::instance().drain();
  cache.removeUnusedTextures();
  EXPECT_NE(cache.textureForKey("three.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("other"), nullptr);
  cache.removeAllTextures();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(sprite->texture()->width(), 3);  // the sprite still holds its texture
}

TEST_F(TextureCacheTest, AnUndecodableFileIsReportedOnceAndLeavesTheSpriteEmpty) {
  LogRecorder log;
  Sprite* first = Sprite::create("broken.png");
  Sprite* second = Sprite::create("broken.png");
  EXPECT_EQ(first->texture(), nullptr);
  EXPECT_EQ(second->contentSize(), Size());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
