/*
 * Follows the shop scene along its own clock: a speech bubble grows for one greeting, shrinks,
 * returns with another picture for the second, and then the next button starts to bob. The tests
 * step to just before and just after each moment, so a shifted delay fails on one side or the
 * other. The rest check leaving early by either button, the sound switch and touches on empty
 * ground.
 */
#include "scenes/GamePlaySceneShop.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr engine::Vec2 kHome{80, 60};
constexpr engine::Vec2 kNext{560, 60};

class GamePlaySceneShopTest : public GameHarness {
 protected:
  // The switch has to be stored before the launch for the scene to find it. No frame is stepped
  // here, so the times in the tests count from the launch.
  GamePlaySceneShop* open(bool soundWanted = true) {
    StoredKeys::kSound.write(soundWanted);
    launch(GamePlaySceneShop::kClassName);
    return layerAs<GamePlaySceneShop>();
  }
  // Asks the cache for the same file and compares textures, which relies on the cache handing back
  // the one it already holds.
  static bool shows(engine::Sprite* sprite, const char* image) {
    return sprite->texture() == engine::TextureCache::instance().addImage(image);
  }
};

TEST_F(GamePlaySceneShopTest, TheBubbleGrowsTwiceWithTheTwoGreetingsThenNextBobs) {
  GamePlaySceneShop* shop = open();
  ASSERT_NE(shop, nullptr);
  engine::Sprite* bubble = shop->speechBubble;
  stepSeconds(1.9);
  EXPECT_EQ(bubble->scale(), 0.0f);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-boy.mp3"), 0);
  stepSeconds(0.2);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-boy.mp3"), 1);
  EXPECT_GT(bubble->scale(), 0.0f);
  stepSeconds(3);
  EXPECT_EQ(bubble->scale(), 1.0f);
  EXPECT_TRUE(shows(bubble, "shop/pop-up-2.png"));
  // 5.25 s: it shrinks away, and at 7.25 s the girl's greeting brings it back changed.
  stepSeconds(2);
  EXPECT_EQ(bubble->scale(), 0.0f);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-girl.mp3"), 0);
  stepSeconds(0.2);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-girl.mp3"), 1);
  EXPECT_TRUE(shows(bubble, "shop/pop-up-1.png"));
  // This reaches 11.5 s, when the second bubble has gone and the button is still at rest; half a
  // second later it is moving.
  stepSeconds(4.2);
  EXPECT_EQ(bubble->scale(), 0.0f);
  const engine::Vec2 rest = shop->nextButton->position();
  EXPECT_EQ(shop->nextButton->numberOfRunningActions(), 0u);
  stepSeconds(0.5);
  EXPECT_EQ(shop->nextButton->numberOfRunningActions(), 1u);
  EXPECT_NE(shop->nextButton->position(), rest);
}

TEST_F(GamePlaySceneShopTest, NextInTheFirstSecondSkipsTheGreetingAndSquashesIntoTheMap) {
  GamePlaySceneShop* shop = open();
  // The greeting is due at about 2 s, so a tap at 0.5 s comes well before it.
  stepSeconds(0.5);
  tap(kNext.x, kNext.y);
  EXPECT_EQ(audio.playedFiles().back(), "sounds/selection.mp3");
  EXPECT_FALSE(shop->nextButton->isEnabled());
  stepFrames(1);
  EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
  // The outgoing shop is still there to be read while the change of scene runs.
  stepFrames(5);
  EXPECT_EQ(shop->nextButton->scaleX(), 0.9f);
  EXPECT_EQ(shop->nextButton->scaleY(), 1.1f);
  // That makes about 2.7 s since the launch, past the moment when the greeting would have sounded.
  stepSeconds(2);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-boy.mp3"), 0);
}

TEST_F(GamePlaySceneShopTest, HomeGoesBackToTheMainMenu) {
  open();
  stepSeconds(3);
  tap(kHome.x, kHome.y);
  stepFrames(1);
  EXPECT_EQ(runningSceneName(), "MainMenu");
}

// The switch governs the music alone, so the effects are expected once each even with it off.
TEST_F(GamePlaySceneShopTest, WithTheSoundOffOnlyTheMusicIsSilent) {
  GamePlaySceneShop* shop = open(false);
  stepSeconds(5.1);
  EXPECT_TRUE(audio.playedMusic().empty());
  EXPECT_FALSE(shop->soundButton.soundOnButton()->isVisible());
  EXPECT_EQ(audio.playCount("sounds/shop/taking-step.mp3"), 1);
  EXPECT_EQ(audio.playCount("sounds/shop/popup-boy.mp3"), 1);
  EXPECT_EQ(audio.playCount("sounds/packing/6.mp3"), 1);
  stepSeconds(10);
  EXPECT_EQ(audio.playCount("sounds/packing/5.mp3"), 1);
}

// A tap away from the buttons must neither change the scene nor start a fade.
TEST_F(GamePlaySceneShopTest, TouchesAreSwallowedAndChangeNothing) {
  open();
  stepSeconds(1);
  tap(320, 600);
  stepFrames(1);
  EXPECT_EQ(runningSceneName(), "GamePlaySceneShop");
  EXPECT_FALSE(isFading());
}

}  // namespace
