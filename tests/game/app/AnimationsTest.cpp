/*
 * Exercises the Animations helpers on real nodes and sprites, driven by the harness clock at
 * thirty frames a second, so durations are checked as frame counts. The base fixture puts an empty
 * scene on show before each test, and the tests hang their nodes under it. Sprite animations are
 * read back through the content size, because each generated image has its own width. A derived
 * fixture adds a parent and child pair for the eye tests, where the expected lean is worked out in
 * world coordinates.
 */
#include "app/Animations.h"

#include <gtest/gtest.h>

#include <string>

#include "app/LayerFactory.h"
#include "app/loadAd.h"
#include "common/StoredKeys.h"
#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "tests/game/support/GameHarness.h"

namespace {

// Gives the tests a loadAd they can create. The constructor is private, so LayerFactory must stay
// a friend for create() to compile.
class ProbeLayer : public loadAd {
 public:
  static ProbeLayer* create() { return LayerFactory<ProbeLayer>::create(); }

 private:
  friend LayerFactory<ProbeLayer>;
  ProbeLayer() = default;
};

class AnimationsTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    scene = engine::Scene::create();
    showScene(scene);
  }

  // Writes prefix + n + ".png" for n below count, image n being n + 1 pixels wide, so the
  // content size tells which image a sprite shows.
  std::string writeFrames(const std::string& folderName, int count) {
    // The returned prefix ends in a slash, so a caller adds only a number and ".png", as in prefix
    // + "4.png".
    const std::string prefix = folder.path() + folderName + "/";
    // The empty file goes in first so that the folder is there before the images are written into
    // it.
    folder.write(folderName + "/.keep", "");
    for (int n = 0; n < count; ++n) {
      // One pixel high, four bytes a pixel, all 255: image 2 is 3 pixels wide and takes 12 bytes.
      engine::Image image{n + 1, 1, std::vector<uint8_t>(static_cast<size_t>(n + 1) * 4, 255)};
      EXPECT_TRUE(engine::encodePngFile(image, prefix + std::to_string(n) + ".png"));
    }
    return prefix;
  }
  engine::Sprite* addSprite() {
    engine::Sprite* sprite = engine::Sprite::create();
    scene->addChild(sprite);
    return sprite;
  }
  // The image shown after each of the frames, as 0-based numbers, runs collapsed to one.
  std::string imagesShown(engine::Sprite* sprite, int frames) {
    std::string shown;
    for (int i = 0; i < frames; ++i) {
      stepFrames(1);
      // Width 1 becomes '0' and width 3 becomes '2'. One character stands for one image, so this
      // reads correctly only for sets of up to ten images.
      const char image = static_cast<char>('0' + sprite->contentSize().width - 1);
      if (shown.empty() || shown.back() != image) shown += image;
    }
    return shown;
  }

  engine::Scene* scene = nullptr;
};

TEST_F(AnimationsTest, ConstructionSetsTouchStateAndNoCoinsLayer) {
  // The flag is cleared first, so the true read after create() can only come from constructing the
  // layer.
  Animations::disableSceneTouch();
  EXPECT_FALSE(StoredKeys::kTouchState.read());
  ProbeLayer* layer = ProbeLayer::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(StoredKeys::kTouchState.read());
  EXPECT_EQ(layer->coinsLayer, nullptr);
  EXPECT_FALSE(layer->bannerLayer);
}

TEST_F(AnimationsTest, PlayAnimationShowsNumberedImagesForwardThenKeepsTheLast) {
  const std::string prefix = writeFrames("pump", 3);
  engine::Sprite* sprite = addSprite();
  // Three images of 6 frames make a loop of 18, and two loops end at frame 36.
  Animations::playAnimation(sprite, 3, prefix, 0.2f, 2, false);
  // 0.2 s an image: the third one first shows at 0.4 s, frame 12.
  stepFrames(11);
  EXPECT_EQ(sprite->contentSize().width, 2);
  stepFrames(1);
  EXPECT_EQ(sprite->contentSize().width, 3);
  // Frames 13 to 46: the rest of image 2, then the second loop 0, 1, 2. The last ten frames lie
  // past the end and add nothing, which shows that the final image stays.
  EXPECT_EQ(imagesShown(sprite, 24 + 10), "2012");
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->contentSize().width, 3);
}

TEST_F(AnimationsTest, PlayAnimationReversedRunsTheImagesBackwardsEachLoop) {
  const std::string prefix = writeFrames("cleaning/pump", 2);
  engine::Sprite* sprite = addSprite();
  // An image lasts 10.5 frames here, so changes fall between frames and only the total, 105, is a
  // whole number. Reversing applies inside each loop, giving 1, 0, 1, 0 and not 1, 0, 0, 1.
  Animations::playAnimation(sprite, 2, prefix, 0.35f, 5, true);
  // Five loops of two 0.35 s images end at 3.5 s, frame 105, on image 0.
  EXPECT_EQ(imagesShown(sprite, 104), "1010101010");
  EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
  EXPECT_EQ(sprite->contentSize().width, 1);
}

TEST_F(AnimationsTest, PlayAnimationWithMinusOneLoopsDoesNotEnd) {
  const std::string prefix = writeFrames("2 map/anim", 3);
  engine::Sprite* sprite = addSprite();
  Animations::playAnimation(sprite, 3, prefix, 0.2f, -1, false);
  // A minute is a hundred loops of 0.6 s.
  std::string loops;
  for (int i = 0; i < 100; ++i) loops += "012";
  // The 1800 frames hold exactly 100 loops of 18, and the last one lands on the start of loop 101,
  // hence the extra "0".
  EXPECT_EQ(imagesShown(sprite, 30 * 60), loops + "0");
  EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

TEST_F(AnimationsTest, GetQuardentNamesWhereTheFirstPointLies) {
  struct Case {
    engine::Vec2 a;
    int quadrant;
  };
  // The cases sit around this point: below left is 1, below right 2, above right 3 and above left
  // 4. Sharing either coordinate gives 0, so a result of 0 means that no quadrant applies.
  const engine::Vec2 b{10, 20};
  const Case cases[] = {
      {{5, 15}, 1},  {{15, 15}, 2}, {{15, 25}, 3}, {{5, 25}, 4},  {{10, 10}, 0},
      {{10, 30}, 0}, {{5, 20}, 0},  {{15, 20}, 0}, {{10, 20}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Animations::getQuardent(c.a, b), c.quadrant) << c.a.x << "," << c.a.y;
  }
}

class IMoverTest : public AnimationsTest {
 protected:
  // An eye whose parent stands at (300, 470), resting at (20, 10): (320, 480) in the world.
  void SetUp() override {
    // The base SetUp must run first, since it makes the scene that the face is added to.
    AnimationsTest::SetUp();
    face = engine::Node::create();
    face->setPosition(300, 470);
    scene->addChild(face);
    eye = engine::Node::create();
    eye->setPosition(rest);
    face->addChild(eye);
  }
  // Puts the eye back at rest before each touch, so that one lean doesn't carry into the next, and
  // returns only the offset from rest.
  engine::Vec2 leanAfterTouch(engine::Vec2 touch) {
    eye->setPosition(rest);
    Animations::iMover(5, eye, rest, touch);
    return eye->position() - rest;
  }

  const engine::Vec2 rest{20, 10};
  engine::Node* face = nullptr;
  engine::Node* eye = nullptr;
};

TEST_F(IMoverTest, LeansThePupilByTheFormulaAndLogsTheEyePosition) {
  const engine::Vec2 lean = leanAfterTouch({600, 900});
  // The touch is 600 - 320 = 280 to the right and 900 - 480 = 420 up. Divided by 320 and 480 both
  // give 0.875, so each axis leans 4.375 of the 5 allowed.
  EXPECT_NEAR(lean.x, 5 * 280.0f / 320.0f, 1e-4);
  EXPECT_NEAR(lean.y, 5 * 420.0f / 480.0f, 1e-4);
  EXPECT_TRUE(log.contains("eye position  = 320.000000,480.000000"));
  // Then the quadrant of the eye against the touch: below and left of it.
  EXPECT_EQ(log.lines().back().text, "1");
}

TEST_F(IMoverTest, StopsWhatTheEyeWasDoing) {
  // The move lasts 30 frames and only 10 are stepped below, so a count of zero means that it was
  // stopped, not that it ran out.
  eye->runAction(engine::MoveBy::create(1, {50, 0}));
  Animations::iMover(5, eye, rest, {100, 100});
  stepFrames(10);
  EXPECT_EQ(eye->numberOfRunningActions(), 0u);
}

TEST_F(IMoverTest, LeansTowardEveryTouchByAFewPointsAtMost) {
  // The grid takes in the screen corners as well as the eye's own column, x = 320, and row, y =
  // 480.
  for (float x = 0; x <= 640; x += 80) {
    for (float y = 0; y <= 960; y += 120) {
      const engine::Vec2 lean = leanAfterTouch({x, y});
      EXPECT_LE(std::abs(lean.x), 5.0f) << x << "," << y;
      EXPECT_LE(std::abs(lean.y), 5.0f) << x << "," << y;
      // Toward the finger on each axis, or not at all on an axis the finger shares.
      EXPECT_GE(lean.x * (x - 320), 0.0f) << x << "," << y;
      EXPECT_GE(lean.y * (y - 480), 0.0f) << x << "," << y;
    }
  }
}

TEST_F(IMoverTest, AnEyeNearTheFarEdgeStillLeansOnlyAFewPoints) {
  face->setPosition(600, 930);  // the eye at (620, 940): 20 points of room on each axis
  const engine::Vec2 lean = leanAfterTouch({0, 0});
  // The touch lies 620 to the left and 940 below. Dividing by the 20 points left on the far side
  // would give 5 * 620 / 20 = 155, so the exact 5 shows that the lean stays in proportion on the
  // long side too.
  EXPECT_FLOAT_EQ(lean.x, -5);
  EXPECT_FLOAT_EQ(lean.y, -5);
}

TEST_F(IMoverTest, ATouchLevelWithTheEyeLeansOnlyAlongThatLine) {
  // Straight above the eye: the horizontal lean must be exactly zero, not merely small.
  const engine::Vec2 above = leanAfterTouch({320, 900});
  EXPECT_EQ(above.x, 0);
  EXPECT_GT(above.y, 0);
  // No quadrant to report: the eye position is the last line.
  EXPECT_EQ(log.lines().back().text.rfind("eye position", 0), 0u);
  const engine::Vec2 left = leanAfterTouch({100, 480});
  EXPECT_LT(left.x, 0);
  EXPECT_EQ(left.y, 0);
  // A touch on the eye itself has no distance on either axis and leaves it at rest.
  EXPECT_EQ(leanAfterTouch({320, 480}), engine::Vec2());
}

TEST_F(AnimationsTest, ScaleUpDownPulsesForeverOnTheClock) {
  engine::Node* button = engine::Node::create();
  scene->addChild(button);
  Animations::scaleUpDown(button, 0.15f, 1.1f, 1.0f);
  // One pulse lasts 0.6 s; the bounce ease puts its middle, the end of the first scale,
  // at 0.3 s.
  stepFrames(9);
  EXPECT_NEAR(button->scale(), 1.1f, 1e-3);
  stepFrames(9);
  EXPECT_NEAR(button->scale(), 1.0f, 1e-3);
  // Ten whole pulses of 18 frames plus half of one, so the scale is at its peak again if the
  // pulses haven't drifted.
  stepFrames(30 * 6 + 9);
  EXPECT_NEAR(button->scale(), 1.1f, 1e-3);
  // The endless pulse counts as a single running action.
  EXPECT_EQ(button->numberOfRunningActions(), 1u);
}

TEST_F(AnimationsTest, ScaleUpDownTwiceRunsTwoPulses) {
  engine::Node* button = engine::Node::create();
  scene->addChild(button);
  Animations::scaleUpDown(button, 0.15f, 1.1f, 1.0f);
  Animations::scaleUpDown(button, 0.15f, 1.1f, 1.0f);
  stepFrames(1);
  // A second call adds to the first and doesn't replace it, so a caller that wants one pulse on a
  // node must call once.
  EXPECT_EQ(button->numberOfRunningActions(), 2u);
}

TEST_F(AnimationsTest, ShakeNodeBobsThereAndBackForever) {
  engine::Node* plain = engine::Node::create();
  engine::Node* eased = engine::Node::create();
  for (engine::Node* node : {plain, eased}) {
    node->setPosition(100, 100);
    scene->addChild(node);
  }
  Animations::shakeNode(plain, 0, 2, 0.3f);
  Animations::shakeNodeEase(eased, 0, 2, 0.3f);
  stepFrames(3);
  // The way out takes 0.3 s, 9 frames. After 3 of them the plain bob has covered a third of its 2
  // points.
  EXPECT_NEAR(plain->positionY(), 100 + 2.0f / 3, 1e-3);
  // The exponential ease barely moves in its first sixth.
  EXPECT_LT(eased->positionY(), 100.1f);
  stepFrames(6);
  for (engine::Node* node : {plain, eased}) EXPECT_NEAR(node->positionY(), 102, 1e-3);
  stepFrames(9);
  for (engine::Node* node : {plain, eased}) EXPECT_NEAR(node->positionY(), 100, 1e-3);
  // Ten round trips of 18 frames and 9 more end at the far point, so both versions keep the same
  // period and don't creep.
  stepFrames(30 * 6 + 9);
  for (engine::Node* node : {plain, eased}) {
    EXPECT_NEAR(node->positionY(), 102, 1e-3);
    EXPECT_EQ(node->positionX(), 100);
  }
}

TEST_F(AnimationsTest, GetChildRectCarriesOnlyTheOriginThroughTheParent) {
  engine::Node* parent = engine::Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2);
  engine::Node* child = engine::Node::create();
  child->setContentSize({10, 20});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(5, 5);
  parent->addChild(child);
  // The child's lower left corner is (5 - 5, 5 - 10) = (0, -5) in the parent. Scaled by 2 and
  // moved by (100, 50) it becomes (100, 40). The size stays 10 by 20, so it doesn't show the
  // parent's scale.
  const engine::Rect rect = Animations::getChildRect(parent, child);
  EXPECT_EQ(rect.origin, engine::Vec2(100, 40));
  EXPECT_EQ(rect.size, engine::Size(10, 20));
}

TEST_F(AnimationsTest, ChangeTextureTakesTheNewImageAndItsSize) {
  const std::string prefix = writeFrames("tools", 5);
  engine::Sprite* sprite = engine::Sprite::create(prefix + "0.png");
  Animations::changeTexture(sprite, prefix + "4.png");
  // Image 4 is 5 pixels wide. The sprite began with image 0, 1 pixel wide, so the size must have
  // followed the texture.
  EXPECT_EQ(sprite->contentSize(), engine::Size(5, 1));
  ASSERT_NE(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->texture()->width(), 5);
}

TEST_F(AnimationsTest, RunSceneFadesThroughBlackForPointFourSeconds) {
  engine::Scene* next = engine::Scene::create();
  next->setName("Next");
  Animations::runScene(next);
  stepFrames(1);
  // During the change the running scene is the transition itself, and the next scene is reachable
  // only through incoming().
  auto* fade =
      dynamic_cast<engine::TransitionFade*>(engine::SceneManager::instance().runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->duration(), 0.4f);
  EXPECT_EQ(fade->incoming(), next);
  // 0.4 s is 12 frames, after which the transition has handed over to the new scene.
  stepFrames(12);
  EXPECT_EQ(engine::SceneManager::instance().runningScene(), next);
}

TEST_F(AnimationsTest, RunSceneOfNothingKeepsTheSceneAndSaysSo) {
  Animations::runScene(nullptr);
  stepFrames(1);
  EXPECT_EQ(engine::SceneManager::instance().runningScene(), scene);
  EXPECT_TRUE(log.contains("no scene to change to; the current one stays"));
}

TEST_F(AnimationsTest, HelpersGivenAMissingNodeDoNothing) {
  Animations::scaleUpDown(nullptr, 0.15f, 1.1f, 1.0f);
  Animations::shakeNode(nullptr, 0, 2, 0.3f);
  Animations::iMover(5, nullptr, {}, {});
  Animations::playAnimation(nullptr, 2, "x/", 0.1f, 1, false);
  EXPECT_TRUE(log.contains("scaleUpDown of a missing node"));
  // With no nodes to measure, the result is a default rectangle, so callers get a value and
  // needn't expect a failure.
  EXPECT_EQ(Animations::getChildRect(nullptr, nullptr), engine::Rect());
}

}  // namespace
