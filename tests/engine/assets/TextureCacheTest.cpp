/*
 * Checks the path of a picture from its file to the render device: the cache hands out one texture
 * per name, sprites take their size from it, and pixels are uploaded when a device first asks for
 * them. Recording devices stand in for real ones and list each upload, which shows what was sent,
 * in which order and how often. Failures must be remembered, so that a bad picture is neither
 * logged nor uploaded again on each frame. The last test uses the decoding pool directly, without
 * the cache.
 */
#include "engine/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/assets/ImageDecodePool.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/RecordingRenderDevice.h"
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
    // 3 x 2 pixels of 4 bytes each make 24 bytes.
    image.rgba.assign(24, 200);
    ASSERT_TRUE(encodePngFile(image, data.path() + "three.png"));
    // The file exists but has no image header, so it fails at decoding and not at lookup.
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
  // The same pointer shows that the second request was answered from the cache.
  EXPECT_EQ(cache.addImage("three.png"), texture);
  Sprite* sprite = Sprite::create("three.png");
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(sprite->contentSize(), Size(3, 2));
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseInUse) {
  // The counted reference keeps the sprite, and through it the texture, alive across the drain
  // below.
  RefPtr<Sprite> sprite = Sprite::create("three.png");
  Image other;
  other.width = other.height = 1;
  other.rgba.assign(4, 0);
  cache.addImage(other, "other");
  // Releases the references still waiting in the pool. Until then a texture nobody uses could
  // still count as held.
  AutoreleasePool::instance().drain();
  cache.removeUnusedTextures();
  EXPECT_NE(cache.textureForKey("three.png"), nullptr);
  EXPECT_EQ(cache.textureForKey("other"), nullptr);
  // Unlike the call above, this empties the cache even of textures in use.
  cache.removeAllTextures();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(sprite->texture()->width(), 3);  // the sprite still holds its texture
}

// A device that replaces a lost one gets every picture again: a file's from the file (its
// pixels are not kept once uploaded), an image made in memory from memory.
TEST_F(TextureCacheTest, ANewDeviceGetsFilePicturesFromTheirFileAndOthersFromMemory) {
  Texture* fromFile = cache.addImage("three.png");
  Image made;
  made.width = made.height = 1;
  made.rgba.assign(4, 90);
  Texture* inMemory = cache.addImage(made, "made");
  // Held by pointer so that this device can be destroyed before the second one is created.
  auto first = std::make_unique<RecordingRenderDevice>();
  EXPECT_NE(fromFile->deviceTexture(*first), 0u);
  EXPECT_NE(inMemory->deviceTexture(*first), 0u);
  first.reset();

  // The file gets a picture of another size, 5 x 4 or 80 bytes. If the second device receives 5 x
  // 4 and not 3 x 2, the pixels were read from disk again.
  Image replaced;
  replaced.width = 5;
  replaced.height = 4;
  replaced.rgba.assign(80, 10);
  ASSERT_TRUE(encodePngFile(replaced, data.path() + "three.png"));
  RecordingRenderDevice second;
  EXPECT_NE(fromFile->deviceTexture(second), 0u);
  EXPECT_NE(inMemory->deviceTexture(second), 0u);
  // Sizes are listed in the order of the two requests above.
  EXPECT_EQ(second.uploadedSizes, (std::vector<Size>{{5, 4}, {1, 1}}));
}

// Beyond the device's texture limit, a picture is a missing one: tried once, its pixels let go.
TEST_F(TextureCacheTest, AnUploadThatFailsIsNotTriedAgainAndKeepsNoPixels) {
  Texture* fromFile = cache.addImage("three.png");
  Image made;
  made.width = made.height = 2;
  made.rgba.assign(16, 90);
  Texture* inMemory = cache.addImage(made, "made");
  RecordingRenderDevice small;
  // Both pictures, 3 x 2 and 2 x 2, have a side longer than 1, so both uploads fail.
  small.largestSide = 1;
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(fromFile->deviceTexture(small), 0u);
    EXPECT_EQ(inMemory->deviceTexture(small), 0u);
  }
  // The device lists refused uploads too. Three rounds leave one entry per picture, so the later
  // rounds did not try again.
  EXPECT_EQ(small.uploadedSizes, (std::vector<Size>{{3, 2}, {2, 2}}));

  // A file can give its picture again; memory that was let go cannot.
  RecordingRenderDevice large;
  EXPECT_NE(fromFile->deviceTexture(large), 0u);
  EXPECT_EQ(inMemory->deviceTexture(large), 0u);
  EXPECT_EQ(large.uploadedSizes, (std::vector<Size>{{3, 2}}));
}

TEST_F(TextureCacheTest, AnUndecodableFileIsReportedOnceAndLeavesTheSpriteEmpty) {
  LogRecorder log;
  Sprite* first = Sprite::create("broken.png");
  Sprite* second = Sprite::create("broken.png");
  EXPECT_EQ(first->texture(), nullptr);
  EXPECT_EQ(second->contentSize(), Size());
  // Two sprites, one line: the second request finds the failure already known.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(TextureCacheTest, AGoodHeaderOverBadPixelsSizesTheSpriteDrawsNothingAndIsReportedOnce) {
  Image big;
  big.width = 40;
  big.height = 30;
  // The cast keeps the low byte, so the pixels vary: byte 20 is 260 - 256 = 4.
  for (int i = 0; i < 40 * 30 * 4; ++i) big.rgba.push_back(static_cast<uint8_t>(i * 13));
  ASSERT_TRUE(encodePngFile(big, data.path() + "cut.png"));
  const std::string cut = data.path() + "cut.png";
  // Half the file keeps the header, which holds the size, but loses the end of the pixel data.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  LogRecorder log;
  Sprite* sprite = Sprite::create("cut.png");
  // The texture exists because its size could be read; the damage shows when the pixels are
  // needed.
  ASSERT_NE(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->contentSize(), Size(40, 30));
  RecordingRenderDevice device;
  EXPECT_EQ(sprite->texture()->deviceTexture(device), 0u);
  // Asked twice so that the single log line below also covers the repeat.
  EXPECT_EQ(sprite->texture()->deviceTexture(device), 0u);
  EXPECT_TRUE(device.uploadedSizes.empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

// Many pictures asked for at once, as a scene's creation does: each is sized at once and its
// own pixels reach the device, whichever thread decoded them.
TEST_F(TextureCacheTest, PicturesDecodedInParallelEachUploadTheirOwnPixels) {
  constexpr int kPictures = 24;
  for (int n = 0; n < kPictures; ++n) {
    Image image;
    image.width = n + 1;
    image.height = 2;
    // Picture n is n + 1 wide and has every byte set to n, so both its size and its content
    // identify it.
    image.rgba.assign(static_cast<size_t>(image.width) * 2 * 4, static_cast<uint8_t>(n));
    ASSERT_TRUE(encodePngFile(image, data.path() + std::to_string(n) + ".png"));
  }
  std::vector<Texture*> textures;
  for (int n = 0; n < kPictures; ++n) {
    textures.push_back(cache.addImage(std::to_string(n) + ".png"));
    ASSERT_NE(textures.back(), nullptr);
    // The width must be right straight away, before any pixels have been asked for.
    EXPECT_EQ(textures.back()->width(), n + 1);
  }
  RecordingRenderDevice device;
  // Uploading in reverse of the request order means the result cannot depend on decoding finishing
  // in sequence.
  for (int n = kPictures - 1; n >= 0; --n) EXPECT_NE(textures[n]->deviceTexture(device), 0u);
  ASSERT_EQ(device.uploaded.size(), static_cast<size_t>(kPictures));
  for (int n = 0; n < kPictures; ++n) {
    // Undoes the reversal: picture 23 was uploaded first, so picture 0 is at index 23.
    const Image& uploaded = device.uploaded[static_cast<size_t>(kPictures - 1 - n)];
    EXPECT_EQ(uploaded.width, n + 1);
    // The multiplication repeats the byte n four times: for n = 5 it gives 0x05050505, which reads
    // the same in either byte order.
    EXPECT_EQ(uploaded.pixel(0, 1), 0x01010101u * static_cast<uint32_t>(n));
  }
}

TEST(PendingImageTest, WithNoWorkerTheGameThreadDecodesWhenItNeedsThePixels) {
  TemporaryDirectory folder;
  Image image;
  image.width = 2;
  image.height = 2;
  image.rgba.assign(16, 77);
  ASSERT_TRUE(encodePngFile(image, folder.path() + "p.png"));
  // With zero workers nothing is decoded in the background, so take() has to do the work on the
  // calling thread.
  ImageDecodePool idle(0);
  const auto pending = idle.decode(folder.path() + "p.png");
  const DecodedImage decoded = pending->take();
  EXPECT_EQ(decoded.image.rgba, image.rgba);
  EXPECT_TRUE(decoded.error.empty());

  const DecodedImage missing = idle.decode(folder.path() + "none.png")->take();
  // A failure is told by an empty image together with an error text; success has the pixels and an
  // empty error.
  EXPECT_TRUE(missing.image.empty());
  EXPECT_FALSE(missing.error.empty());
}

}  // namespace
}  // namespace engine
