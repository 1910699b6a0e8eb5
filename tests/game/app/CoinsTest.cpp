/*
 * Checks the coin layer: its running total and level in the stored keys, the coin that flies to
 * the basket with its sound, and the popup that spells out the score in digit sprites. Each test
 * stores the values it needs, creates the layer on a shown scene and then steps frames. Timing is
 * counted at thirty frames a second, and the frame constants add up the popup's stages. Digits are
 * judged by opacity and by their distance from their home position.
 */
#include "app/Coins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/StoredKeys.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr const char* kCoinSound = "coins/sounds/coins.mp3";
// The popup's 0.4 s fade in, and the frame its 3.5 s hold ends on.
constexpr int kFadeInFrames = 12;
// 3.5 s is 105 frames, so the fade out starts at frame 12 + 105 = 117 when the popup has no delay.
constexpr int kFadeOutStartFrame = kFadeInFrames + 105;

class CoinsTest : public GameHarness {
 protected:
  // A scene with a coin layer, on a fresh launch's total of 20 unless told otherwise.
  Coins* addCoins(int storedTotal = 20) {
    // Stored before the layer is created, so that it starts from this total.
    StoredKeys::kTotalCoins.write(storedTotal);
    return addCoinsAsStored();
  }
  // Writes nothing to the store, which lets a test see what the layer does when no total was ever
  // saved.
  Coins* addCoinsAsStored() {
    engine::Scene* scene = engine::Scene::create();
    showScene(scene);
    Coins* coins = Coins::createCoins();
    EXPECT_NE(coins, nullptr);
    scene->addChild(coins, 3);
    return coins;
  }
  // The digit sprites that are fully shown, as "row:value".
  static std::vector<std::string> shownDigits(const Coins& coins) {
    std::vector<std::string> shown;
    for (int row = 0; row < Coins::kDigitRows; ++row) {
      for (int value = 0; value < 10; ++value) {
        // Only full opacity counts, so a digit halfway through a fade isn't listed. The row is the
        // place from the left: a score of 50 reads "0:5", "1:0".
        if (coins.scoreDigitSprites[row][value]->opacity() == 255)
          shown.push_back(std::to_string(row) + ":" + std::to_string(value));
      }
    }
    return shown;
  }
  static float shiftOf(const Coins& coins, int row, int value) {
    // Zero means that the digit is at home; a positive value is a shift to the right.
    return coins.scoreDigitSprites[row][value]->positionX() - coins.digitHomePosition(row).x;
  }
};

TEST_F(CoinsTest, CreationBuildsTheBasketAndHiddenPopup) {
  Coins* coins = addCoins();
  EXPECT_EQ(coins->coinBasket->position(), engine::Vec2(320, 860));
  // The bar hangs on the basket and the label on the bar, so their positions are relative to the
  // parent and they move with the basket.
  EXPECT_EQ(coins->coinBar->parent(), coins->coinBasket);
  EXPECT_EQ(coins->coinBar->position(), engine::Vec2(76.5f, 11.5f));
  EXPECT_EQ(coins->coinLabel->parent(), coins->coinBar);
  EXPECT_EQ(coins->coinLabel->text(), "20");
  EXPECT_EQ(coins->coinLabel->fontFile(), "coins/fonts/ARLRDBD_0.TTF");
  EXPECT_EQ(coins->coinPopup->position(), engine::Vec2(320, 480));
  // The popup and its texts exist from creation and are hidden by opacity alone.
  EXPECT_EQ(coins->coinPopup->opacity(), 0);
  EXPECT_FLOAT_EQ(coins->coinPopup->scale(), 0.9f);
  EXPECT_EQ(coins->congratsText->opacity(), 0);
  EXPECT_EQ(coins->youEarnText->opacity(), 0);
  EXPECT_TRUE(shownDigits(*coins).empty());
  EXPECT_EQ(coins->soundDir, "coins/sounds/");
  EXPECT_FLOAT_EQ(coins->popupHoldTime, 3.5f);
  EXPECT_FLOAT_EQ(coins->coinFlightTime, 1.5f);
}

TEST_F(CoinsTest, TheTotalStartsAtTwentyWhenNothingIsStored) {
  Coins* coins = addCoinsAsStored();
  EXPECT_EQ(coins->coinTotal, 20);
  EXPECT_EQ(StoredKeys::kTotalCoins.read(), 20);
  // Coins earned in the scene are counted apart from the total, so the starting 20 isn't part of
  // them.
  EXPECT_EQ(coins->sceneCoins, 0);
}

TEST_F(CoinsTest, EachFinishedStepAddsTenToTheLabelAndTheStore) {
  Coins* coins = addCoins();
  for (int expected : {30, 40, 50}) {
    coins->updateCoins(10);
    EXPECT_EQ(coins->coinLabel->text(), std::to_string(expected));
    EXPECT_EQ(StoredKeys::kTotalCoins.read(), expected);
  }
  // Three additions of 10. The total stands at 50, because it also holds the 20 from before.
  EXPECT_EQ(coins->sceneCoins, 30);
}

TEST_F(CoinsTest, TotalsNeverGoBelowZero) {
  Coins* coins = addCoins();
  // 20 - 30 would be -10 for the total and 0 - 30 would be -30 for the scene. Each is held at zero
  // on its own, and the store and label get the held value.
  coins->updateCoins(-30);
  EXPECT_EQ(coins->coinTotal, 0);
  EXPECT_EQ(coins->sceneCoins, 0);
  EXPECT_EQ(StoredKeys::kTotalCoins.read(), 0);
  EXPECT_EQ(coins->coinLabel->text(), "0");
  coins->setSceneCoins(-4);
  EXPECT_EQ(coins->sceneCoins, 0);
}

TEST_F(CoinsTest, ACoinSpinsIntoTheBasketAndStopsItsSound) {
  Coins* coins = addCoins();
  // The coin's flight ends at this point, so it has to be set before updateCoins() starts one.
  coins->setBucketPosition({52, 940});
  const size_t before = coins->childrenCount();
  coins->updateCoins(10);
  ASSERT_EQ(coins->childrenCount(), before + 1);
  engine::Node* coin = coins->children().back();
  EXPECT_EQ(coin->localZOrder(), 2);
  EXPECT_FLOAT_EQ(coin->rotation(), 90);
  EXPECT_FLOAT_EQ(coin->scale(), 0.7f);
  ASSERT_EQ(audio.playCount(kCoinSound), 1);
  // Fade in 0.1 s, fly 1.5 s, fade out 0.3 s: the sound stops at 1.9 s, frame 57.
  stepFrames(56);
  EXPECT_TRUE(audio.isPlaying(kCoinSound));
  stepFrames(1);
  EXPECT_FALSE(audio.isPlaying(kCoinSound));
  EXPECT_EQ(coin->position(), engine::Vec2(52, 940));
  EXPECT_EQ(coin->opacity(), 0);
  EXPECT_EQ(coin->numberOfRunningActions(), 0u);
  // A finished coin isn't removed: it stays a child of the layer at opacity 0, so the number of
  // children grows with the coins thrown.
  EXPECT_EQ(coin->parent(), coins);
}

TEST_F(CoinsTest, TwoQuickCoinsEachStopOnlyTheirOwnSound) {
  Coins* coins = addCoins();
  coins->updateCoins(10);
  const engine::SoundId first = audio.lastEffectId();
  stepFrames(3);
  coins->updateCoins(10);
  const engine::SoundId second = audio.lastEffectId();
  ASSERT_NE(first, second);
  // The first coin is now at frame 3 + 54 = 57, its end, while the second is at 54 and has 3 to
  // go.
  stepFrames(54);
  EXPECT_FALSE(audio.isEffectPlaying(first));
  EXPECT_TRUE(audio.isEffectPlaying(second));
  stepFrames(3);
  EXPECT_FALSE(audio.isEffectPlaying(second));
  std::vector<engine::SoundId> stopped;
  for (const auto& event : audio.effectEvents()) {
    // Stopping all effects would also silence the other coin, so each coin must stop its sound by
    // its own id.
    EXPECT_NE(event.action, engine::RecordingAudio::Action::StopAll);
    if (event.action == engine::RecordingAudio::Action::Stop) stopped.push_back(event.id);
  }
  EXPECT_EQ(stopped, (std::vector<engine::SoundId>{first, second}));
}

TEST_F(CoinsTest, AScoreOfFiftyShowsTwoDigitsMovedRightThenPutsThemBack) {
  Coins* coins = addCoins(50);
  coins->showScore();
  // The shift is in place as soon as showScore() returns, before any frame and so before the
  // digits can be seen.
  EXPECT_FLOAT_EQ(shiftOf(*coins, 0, 5), 30);
  EXPECT_FLOAT_EQ(shiftOf(*coins, 1, 0), 30);
  // The popup takes 0.4 s to come in; the digits and texts, started by its first step,
  // are in one frame later.
  stepFrames(kFadeInFrames + 1);
  EXPECT_EQ(shownDigits(*coins), (std::vector<std::string>{"0:5", "1:0"}));
  EXPECT_EQ(coins->coinPopup->opacity(), 255);
  EXPECT_FLOAT_EQ(coins->coinPopup->scale(), 1.0f);
  EXPECT_EQ(coins->congratsText->opacity(), 255);
  EXPECT_EQ(coins->youEarnText->opacity(), 255);
  // Held 3.5 s, then everything fades out over 0.3 s (9 frames) and the digits go back once
  // it is over: on to the eighth frame of the fade.
  stepFrames(kFadeOutStartFrame + 8 - (kFadeInFrames + 1));
  EXPECT_EQ(coins->coinPopup->opacity(), 0);
  EXPECT_EQ(coins->scoreDigitSprites[0][5]->opacity(), 0);
  EXPECT_EQ(coins->youEarnText->opacity(), 0);
  // The digits are already invisible but still shifted. They go home one frame later, so the jump
  // isn't seen.
  EXPECT_FLOAT_EQ(shiftOf(*coins, 0, 5), 30);
  stepFrames(1);
  EXPECT_FLOAT_EQ(shiftOf(*coins, 0, 5), 0);
  EXPECT_FLOAT_EQ(shiftOf(*coins, 1, 0), 0);
}

TEST_F(CoinsTest, AScoreOfFourDigitsShowsItsFirstThree) {
  Coins* coins = addCoins(1234);
  // The argument is a delay: nothing shows for the first second, and the usual fade in follows it.
  coins->showScore(1.0f);
  stepSeconds(1.0);
  EXPECT_TRUE(shownDigits(*coins).empty());
  stepFrames(kFadeInFrames + 1);
  // The fourth digit, 4, is dropped, since there are only three rows to show it in.
  EXPECT_EQ(shownDigits(*coins), (std::vector<std::string>{"0:1", "1:2", "2:3"}));
  for (int row = 0; row < Coins::kDigitRows; ++row) {
    // With all three rows in use no digit is shifted, including those that aren't shown.
    for (int value = 0; value < 10; ++value) EXPECT_FLOAT_EQ(shiftOf(*coins, row, value), 0);
  }
}

TEST_F(CoinsTest, CreationCountsLevelsAndSetLevelOverrides) {
  StoredKeys::kCurrentLevel.write(4);
  Coins* coins = addCoins();
  // Creating a layer counts as entering the next level: the stored 4 is raised to 5 and written
  // back.
  EXPECT_EQ(coins->levelNumber, 5);
  EXPECT_EQ(StoredKeys::kCurrentLevel.read(), 5);
  coins->setLevel(1);
  EXPECT_EQ(coins->levelNumber, 1);
  EXPECT_EQ(StoredKeys::kCurrentLevel.read(), 1);
  StoredKeys::kCurrentLevel.write(-3);
  // -3 + 1 would give -2, so the level is held at 1, its lowest value.
  EXPECT_EQ(addCoins()->levelNumber, 1);
}

}  // namespace
