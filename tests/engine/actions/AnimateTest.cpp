/*
 * Plays animations on a sprite and reads back which image is showing after a frame of the stepped
 * clock. Image files of different sizes make the content size identify the image, so a whole run
 * can be compared as a string of digits. Sprite frames cut from a sheet are compared by identity
 * instead. The remaining cases cover very long loops, a node that is no sprite and a file that is
 * missing.
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

// frameN.png is N pixels square, so the content size tells which frame is shown.
std::string framePath(int n) {
  return std::string(TEST_FIXTURES_DIR) + "/actions/frame" + std::to_string(n) + ".png";
}

class AnimateTest : public ActionTestFixture {
 protected:
  Sprite* addSprite() {
    Sprite* sprite = Sprite::create();
    runScene()->addChild(sprite);
    return sprite;
  }
  // The delay is the time per image, so one loop takes three times as long.
  static Animation* threeFrames(double delay, unsigned loops) {
    Animation* animation = Animation::create(delay, loops);
    for (int n = 1; n <= 3; ++n) animation->addSpriteFrameWithFile(framePath(n));
    return animation;
  }
  // Steps frame by frame and notes which image shows after each.
  std::string framesShown(Sprite* sprite, int frames) {
    // One digit per frame, which works because the widths are 1 to 3.
    std::string shown;
    for (int i = 0; i < frames; ++i) {
      stepFrames(1);
      shown += std::to_string(static_cast<int>(sprite->contentSize().width));
    }
    return shown;
  }
};

TEST_F(AnimateTest, PlaysItsFramesInOrderForEachLoopAndKeepsTheLast) {
  Sprite* sprite = addSprite();
  sprite->runAction(Animate::create(threeFrames(0.1, 2)));
  // Three frames of the clock per image; the last image stays after the end.
  EXPECT_EQ(framesShown(sprite, 18), "112223331112223333");
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
  // Adding the same path again gives the cached texture, so comparing pointers is enough.
  EXPECT_EQ(sprite->texture(), TextureCache::instance().addImage(framePath(3)));
  stepFrames(5);
  EXPECT_EQ(sprite->contentSize().width, 3);
}

TEST_F(AnimateTest, ReversedPlaysBackwardsAndEndsOnTheFirstImage) {
  Sprite* sprite = addSprite();
  sprite->runAction(Animate::create(threeFrames(0.1, 2)->reversed()));
  // The same boundaries as in the forward run, with the images in the opposite order.
  EXPECT_EQ(framesShown(sprite, 18), "332221113332221111");
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, PlaysSpriteFrames) {
  Image image;
  image.width = 4;
  image.height = 2;
  image.rgba.assign(4 * 2 * 4, 255);
  Texture* sheet = TextureCache::instance().addImage(image, "sheet");
  // The two halves of the 4 by 2 sheet are equal in size, so width cannot tell them apart; the
  // references are kept for the identity checks.
  RefPtr<SpriteFrame> left = SpriteFrame::create(sheet, Rect(0, 0, 2, 2));
  RefPtr<SpriteFrame> right = SpriteFrame::create(sheet, Rect(2, 0, 2, 2));
  Sprite* sprite = addSprite();
  sprite->runAction(
      Animate::create(Animation::createWithSpriteFrames({left.get(), right.get()}, 0.2)));
  stepFrames(1);
  EXPECT_TRUE(sprite->isFrameDisplayed(left.get()));
  // At 0.2 s per image the change falls on frame 6 and the end on frame 12; these checks look at
  // frames 7 and 12.
  stepFrames(6);
  EXPECT_TRUE(sprite->isFrameDisplayed(right.get()));
  stepFrames(5);
  EXPECT_TRUE(sprite->isFrameDisplayed(right.get()));
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LargestLoopCountRunsOnWithoutDrift) {
  Sprite* sprite = addSprite();
  // The largest 32-bit unsigned count makes a run of about 1.29e9 s, so the action is still near
  // its very start when checked.
  sprite->runAction(Animate::create(threeFrames(0.1, 4294967295u)));
  stepFrames(2999);  // 99.97 s: image 999 is showing, the first of its loop
  EXPECT_EQ(sprite->contentSize().width, 1);
  // Frame 3000 is at 100 s, where image 1000 begins, the second of its loop. It holds for three
  // frames, and frame 3003 brings the third.
  EXPECT_EQ(framesShown(sprite, 4), "2223");
  EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

TEST_F(AnimateTest, OnANodeThatIsNotASpriteIsLoggedAndHarmless) {
  LogRecorder log;
  Node* node = addNode();
  node->runAction(Animate::create(threeFrames(0.1, 1)));
  // The run lasts 9 frames, so one more shows that it ended like a normal one.
  stepFrames(10);
  EXPECT_TRUE(log.contains("Animate runs on sprites only"));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, MissingImageShowsNothingForItsFrame) {
  LogRecorder log;
  Animation* animation = Animation::create(0.1);
  animation->addSpriteFrameWithFile(framePath(2));
  animation->addSpriteFrameWithFile("actions/no-such-frame.png");
  Sprite* sprite = addSprite();
  sprite->runAction(Animate::create(animation));
  // The missing file is reported before a single frame has been stepped.
  EXPECT_FALSE(log.lines().empty());
  stepFrames(1);
  EXPECT_EQ(sprite->contentSize().width, 2);
  // The missing image keeps its 0.1 s slot: both images together take 6 frames, and the sprite is
  // left without a texture.
  stepFrames(5);
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
