/*
 * Checks how a sprite gets its size and texture coordinates from a texture rectangle, a sheet
 * frame, a whole texture or a cached frame name. The set-up puts a 200 by 100 image in the texture
 * cache and gives the scene manager a recording view. Where the drawn result matters, a helper
 * runs the sprite in a scene for one frame and reads two corners back from the view's last draw.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/RecordingView.h"

namespace engine {
namespace {

class SpriteTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    view = RecordingView::create();
    SceneManager::instance().setView(view.get());
    SceneManager::instance().setDesignResolution({640, 960});
    Image image;
    image.width = 200;
    image.height = 100;
    image.rgba.assign(200 * 100 * 4, 255);
    sheet = TextureCache::instance().addImage(image, "sheet");
  }

  // Texture coordinates of the bottom-left and top-right corners as drawn.
  std::pair<Vec2, Vec2> drawnCorners(Sprite* sprite) {
    runScene()->addChild(sprite);
    stepFrames(1);
    // The sprite's draw has to be the last one of the frame, with its bottom-left corner at index
    // 0 and its top-right corner at index 3.
    const auto& v = view->device.draws.back().vertices;
    return {{v[0].u, v[0].v}, {v[3].u, v[3].v}};
  }

  RefPtr<RecordingView> view;
  Texture* sheet = nullptr;
};

TEST_F(SpriteTest, ATextureRectangleSizesTheSpriteAndPicksItsPixels) {
  Sprite* sprite = Sprite::createWithTexture(sheet, Rect(50, 20, 100, 40));
  EXPECT_EQ(sprite->contentSize(), Size(100, 40));
  const auto [bottomLeft, topRight] = drawnCorners(sprite);
  // Columns 50 to 150 of 200 give 0.25 and 0.75. Rows count from the top, so the upper edge is 20
  // / 100 = 0.2.
  EXPECT_FLOAT_EQ(bottomLeft.x, 0.25f);
  EXPECT_FLOAT_EQ(bottomLeft.y, 0.6f);  // the rectangle's bottom edge: 20 + 40 of 100 rows
  EXPECT_FLOAT_EQ(topRight.x, 0.75f);
  EXPECT_FLOAT_EQ(topRight.y, 0.2f);
}

TEST_F(SpriteTest, ARotatedSheetFrameIsTurnedBackUpright) {
  // Stored a quarter turn clockwise: 40 wide and 100 high in the sheet.
  Sprite* sprite =
      Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 100, 40), true));
  EXPECT_EQ(sprite->contentSize(), Size(100, 40));
  const auto [bottomLeft, topRight] = drawnCorners(sprite);
  // The rectangle gives the upright size, while the area in the sheet is 40 by 100. After the
  // clockwise turn the upright bottom-left corner lies at the area's top-left, (0, 0), and the
  // top-right corner at its bottom-right, (40 / 200, 100 / 100).
  EXPECT_FLOAT_EQ(bottomLeft.x, 0);
  EXPECT_FLOAT_EQ(bottomLeft.y, 0);
  EXPECT_FLOAT_EQ(topRight.x, 0.2f);
  EXPECT_FLOAT_EQ(topRight.y, 1);
}

TEST_F(SpriteTest, ChangingTheTextureTakesTheWholeNewImage) {
  Sprite* sprite = Sprite::createWithTexture(sheet, Rect(0, 0, 10, 10));
  Image small;
  small.width = 30;
  small.height = 60;
  small.rgba.assign(30 * 60 * 4, 0);
  sprite->setTexture(TextureCache::instance().addImage(small, "small"));
  EXPECT_EQ(sprite->contentSize(), Size(30, 60));
  // The earlier 10 by 10 rectangle must not survive the change, or the sprite would show a corner
  // of the new image.
  EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 30, 60));
}

TEST_F(SpriteTest, FramesComeFromTheCacheByName) {
  SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 20, 20)),
                                              "coin_1.png");
  Sprite* sprite = Sprite::createWithSpriteFrameName("coin_1.png");
  EXPECT_EQ(sprite->texture(), sheet);
  // An unknown name still gives a sprite, only without a texture, so the result can be used
  // without a null check.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png")->texture(), nullptr);
}

}  // namespace
}  // namespace engine
