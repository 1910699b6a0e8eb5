/*
 * Exercises the scene that shows a captured photo and lets the player save it. The fixture writes
 * a one-colour picture to the file the scene loads, so both the stretching and the saved result
 * can be judged exactly. Saving hides the menu, captures the next drawn frame into that same file,
 * hands it to the platform and brings the menu back. The tests also cover a missing photo, a
 * capture that fails and the score display on top.
 */
#include "scenes/GamePlaySceneSnapShot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Coins.h"
#include "app/exitMenu.h"
#include "common/StoredKeys.h"
#include "engine/render/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr engine::Vec2 kHome{84, 220};
constexpr engine::Vec2 kSave{84, 80};
// The same four bytes that writePhoto puts in each pixel, packed with red highest and alpha
// lowest.
constexpr uint32_t kPhotoColour = 0x3366ccffu;

class GamePlaySceneSnapShotTest : public GameHarness {
 protected:
  // The eating step's capture, one colour all over.
  void writePhoto(int width, int height) {
    engine::Image photo;
    photo.width = width;
    photo.height = height;
    for (int i = 0; i < width * height; ++i)
      photo.rgba.insert(photo.rgba.end(), {0x33, 0x66, 0xcc, 0xff});
    ASSERT_TRUE(engine::encodePngFile(photo, photoPath()));
  }
  std::string photoPath() const { return folder.path() + GamePlaySceneSnapShot::kPhotoFile; }
  // Most tests need no drawing. The one that reads back a saved picture asks for Pixels::Offscreen
  // so that there is something to capture.
  GamePlaySceneSnapShot* open(Pixels pixels = Pixels::None) {
    launch(GamePlaySceneSnapShot::kClassName, pixels);
    stepFrames(1);
    return layerAs<GamePlaySceneSnapShot>();
  }
};

TEST_F(GamePlaySceneSnapShotTest, ThePhotoIsStretchedToTheWindowAndByTheBannersShare) {
  struct Case {
    int width, height, banner;
    float scaleX, scaleY;
  };
  // The window is 640 by 960. The banner's share is added to the vertical scale, not multiplied
  // in: a 1920 high photo gives 960/1920 = 0.5, a banner of 96 adds 96/960 = 0.1, and the result
  // is 0.6.
  for (const Case& c : {Case{640, 960, 0, 1, 1}, Case{320, 480, 0, 2, 2},
                        Case{1280, 1920, 96, 0.5f, 0.6f}, Case{640, 960, 96, 1, 1.1f}}) {
    writePhoto(c.width, c.height);
    // Stored before the launch, since the scene works out its scale as it opens.
    StoredKeys::kAdData.write(c.banner);
    GamePlaySceneSnapShot* scene = open();
    ASSERT_NE(scene, nullptr);
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) +
                              " banner " + std::to_string(c.banner);
    EXPECT_EQ(scene->photoSprite->anchorPoint(), engine::Vec2(0, 0)) << label;
    EXPECT_EQ(scene->photoSprite->position(), engine::Vec2(0, 0)) << label;
    EXPECT_FLOAT_EQ(scene->photoSprite->scaleX(), c.scaleX) << label;
    EXPECT_FLOAT_EQ(scene->photoSprite->scaleY(), c.scaleY) << label;
  }
}

TEST_F(GamePlaySceneSnapShotTest, WithoutAPhotoTheSceneStillOpensWithNothingStretched) {
  // No photo is written first, so the sprite has no size to stretch from and must keep a scale of
  // 1.
  GamePlaySceneSnapShot* scene = open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->photoSprite->scaleX(), 1.0f);
  EXPECT_EQ(scene->photoSprite->scaleY(), 1.0f);
  stepSeconds(1);
  EXPECT_EQ(runningSceneName(), GamePlaySceneSnapShot::kClassName);
}

TEST_F(GamePlaySceneSnapShotTest, TheScoreShowsAtOnceWithTheBasketOffScreenAndReplayHidden) {
  writePhoto(640, 960);
  GamePlaySceneSnapShot* scene = open();
  ASSERT_NE(scene->coinsLayer, nullptr);
  // At x -654 the basket lies left of the visible area, whose left edge is 0.
  EXPECT_EQ(scene->coinsLayer->coinBasket->position(), engine::Vec2(-654, 880));
  stepSeconds(0.4);
  EXPECT_EQ(scene->coinsLayer->coinPopup->opacity(), 255);
  EXPECT_FALSE(scene->replayButton->isVisible());
  EXPECT_TRUE(scene->homeButton->isVisible());
  EXPECT_TRUE(scene->saveButton->isVisible());
  EXPECT_TRUE(audio.playedMusic().empty());
}

TEST_F(GamePlaySceneSnapShotTest, HomeGoesToTheMainMenu) {
  writePhoto(640, 960);
  GamePlaySceneSnapShot* scene = open();
  tap(kHome.x, kHome.y);
  EXPECT_FALSE(scene->homeButton->isEnabled());
  EXPECT_EQ(audio.playedFiles().back(), "sounds/selection.mp3");
  stepFrames(1);
  EXPECT_EQ(runningSceneName(), "MainMenu");
}

TEST_F(GamePlaySceneSnapShotTest, SaveTwiceCapturesWithoutTheButtonsAndSavesOnce) {
  writePhoto(640, 960);
  GamePlaySceneSnapShot* scene = open(Pixels::Offscreen);
  ASSERT_NE(scene, nullptr);
  // The score popup has gone again: the picture is the photo alone.
  stepSeconds(5);
  // With the old file gone, the picture decoded below can only come from this capture.
  std::filesystem::remove(photoPath());
  tap(kSave.x, kSave.y);
  EXPECT_FALSE(scene->photoMenu->isVisible());
  EXPECT_EQ(audio.playCount("sounds/camera.mp3"), 1);
  // The tap only prepares the capture: the menu must be hidden in a drawn frame first, so the
  // platform hears of it a frame later.
  EXPECT_EQ(platform.count("savePhoto"), 0);
  stepFrames(1);
  EXPECT_EQ(platform.count("savePhoto"), 1);
  EXPECT_TRUE(scene->photoMenu->isVisible());
  engine::Image saved;
  ASSERT_TRUE(engine::decodeImageFile(photoPath(), saved));
  ASSERT_EQ(saved.width, 640);
  ASSERT_EQ(saved.height, 960);
  // Top row first: the buttons' places, the centre and the corners show the photo.
  for (const auto& [x, y] :
       {std::pair{84, 960 - 80}, {84, 960 - 220}, {320, 480}, {0, 959}, {639, 0}})
    EXPECT_EQ(saved.pixel(x, y), kPhotoColour) << x << "," << y;
  // The menu is visible again, yet a second tap neither captures nor sounds.
  tap(kSave.x, kSave.y);
  stepFrames(2);
  EXPECT_EQ(platform.count("savePhoto"), 1);
  EXPECT_EQ(audio.playCount("sounds/camera.mp3"), 1);
}

TEST_F(GamePlaySceneSnapShotTest, AFailedCaptureSendsNothingAndKeepsTheMenuHidden) {
  writePhoto(640, 960);
  // Opened without pixels, the capture has nothing to deliver, so the step that would send the
  // photo and show the menu again is not reached.
  GamePlaySceneSnapShot* scene = open();
  tap(kSave.x, kSave.y);
  stepFrames(2);
  EXPECT_EQ(platform.count("savePhoto"), 0);
  EXPECT_FALSE(scene->photoMenu->isVisible());
  EXPECT_FALSE(scene->saveButton->isEnabled());
  // The back key's panel is the way out.
  keyBack();
  exitMenu* panel = findIn<exitMenu>(scene);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->exitShown);
}

}  // namespace
