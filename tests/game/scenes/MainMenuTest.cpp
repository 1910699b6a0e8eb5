/*
 * Checks the main menu from its entrance to the tap that leaves it. Timed tests follow the
 * characters, the water and the bubbles, while touch tests follow the pupils, the link to the
 * maker's page and the play button. Play is the one way on: it silences the menu's input, waits
 * about half a second, then asks for the banner and starts the shop. The platform calls, opened
 * links and sounds recorded by the harness serve as evidence, often compared as whole lists so
 * that an extra entry fails too.
 */
#include "scenes/MainMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/mainAd.h"
#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

constexpr engine::Vec2 kPlay{76, 292};
constexpr engine::Vec2 kMoreFun{578, 82};

class MainMenuTest : public GameHarness {
 protected:
  // The sound switch is stored first because the menu decides about its music as it opens. The one
  // frame stepped here comes on top of the times in the tests.
  MainMenu* open(bool soundWanted = true) {
    StoredKeys::kSound.write(soundWanted);
    launch("MainMenu");
    stepFrames(1);
    return layerAs<MainMenu>();
  }
  std::vector<std::string> sentNames() const { return platform.names(); }
  int logCount(const std::string& text) const {
    int count = 0;
    for (const engine::LogLine& line : log.lines()) count += line.text == text ? 1 : 0;
    return count;
  }
  // A missing particle counts as not showing the image, so the checks fail cleanly instead of
  // reading through null.
  static bool shows(engine::ParticleSystem* particle, const std::string& image) {
    return particle && particle->texture() == engine::TextureCache::instance().addImage(image);
  }
  void tapPlay() { tap(kPlay.x, kPlay.y); }
};

TEST_F(MainMenuTest, EveryPieceOfArtIsFoundAndTheMenuTakesItsSettings) {
  // Both keys start with the opposite of what is expected below, so the test passes only if the
  // menu writes them itself.
  StoredKeys::kIsOnMain.write(false);
  StoredKeys::kIsAdShowing.write(true);
  MainMenu* menu = open();
  ASSERT_NE(menu, nullptr);
  // Ten seconds take in the balloon images that come later, so a missing one would be logged as
  // well.
  stepSeconds(10);
  for (const engine::LogLine& line : log.lines())
    EXPECT_LT(line.priority, engine::LogPriority::Warn) << line.tag << ": " << line.text;
  EXPECT_TRUE(StoredKeys::kBannerAllowed.read());
  EXPECT_TRUE(StoredKeys::kIsOnMain.read());
  EXPECT_FALSE(StoredKeys::kIsAdShowing.read());
  EXPECT_EQ(menu->scaleY(), 1.0f);
  ASSERT_TRUE(menu->characters.eyeA.lens() && menu->characters.eyeB.lens());
  EXPECT_NE(menu->characters.creamParticle.get(), nullptr);
}

TEST_F(MainMenuTest, HostsTheHouseAdPanelOverEverything) {
  MainMenu* menu = open();
  mainAd* panel = findIn<mainAd>(menu);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), menu);
  EXPECT_EQ(panel->localZOrder(), 30);
  EXPECT_EQ(panel->host.hostLayer.get(), menu);
  EXPECT_EQ(panel->host.hostMenu.get(), nullptr);
  // No child may lie above the panel's order of 30, or it would be drawn over the advertisement.
  for (engine::Node* child : menu->children()) EXPECT_LE(child->localZOrder(), 30);
}

TEST_F(MainMenuTest, NoBannerOnTheMenuUntilPlayIsTapped) {
  open();
  stepSeconds(3);
  // Comparing the full list also proves that no banner was loaded or shown in these three seconds.
  EXPECT_EQ(sentNames(), std::vector<std::string>{"hideAd"});
}

class MainMenuSoundTest : public MainMenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MainMenuSoundTest, TheSwitchDecidesTheMusicAndTheImage) {
  const bool wanted = GetParam();
  MainMenu* menu = open(wanted);
  EXPECT_EQ(audio.isMusicPlaying(), wanted);
  EXPECT_EQ(audio.playedMusic().empty(), !wanted);
  if (wanted) {
    EXPECT_EQ(audio.currentMusic(), "sounds/_bg.mp3");
  }
  EXPECT_EQ(menu->soundButton.soundOnButton()->isVisible(), wanted);
  // The off image is visible in both states, so only the on image tells whether the sound is on.
  EXPECT_TRUE(menu->soundButton.soundOffButton()->isVisible());
  EXPECT_EQ(menu->soundButton.soundOnButton()->position(), engine::Vec2(250, 140));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, MainMenuSoundTest, ::testing::Bool());

TEST_F(MainMenuTest, CharactersGreetAndWalkInWhileTheTitleDrops) {
  MainMenu* menu = open();
  EXPECT_EQ(audio.playCount("sounds/welcome.mp3"), 1);
  // Both start outside the 640 wide window, one on either side.
  EXPECT_EQ(menu->characters.characterANode->position(), engine::Vec2(-800, 0));
  EXPECT_GT(menu->characters.characterBNode->positionX(), 990);
  stepSeconds(0.4);
  EXPECT_NEAR(menu->titleSprite->positionY(), 810, 0.5f);
  stepSeconds(0.1);
  stepSeconds(1.0);
  // At about 1.5 s one character has arrived while the other is still left of the screen; that one
  // is in place at about 2.1 s, and only then does the cream start.
  EXPECT_EQ(menu->characters.characterBNode->position(), engine::Vec2(489, 320));
  EXPECT_LT(menu->characters.characterANode->positionX(), 0);
  EXPECT_FALSE(menu->characters.creamParticle.get()->isActive());
  stepSeconds(0.6);
  EXPECT_NEAR(menu->characters.characterANode->positionX(), 96.04f, 0.01f);
  EXPECT_TRUE(menu->characters.creamParticle.get()->isActive());
  stepSeconds(4);
  EXPECT_EQ(audio.playCount("sounds/boy-laugh.mp3"), 1);
}

TEST_F(MainMenuTest, TheWindowsWaterKeepsRippling) {
  MainMenu* menu = open();
  engine::GridNode* water = menu->waterGrid.get();
  ASSERT_TRUE(water->hasGrid());
  // A grid of 100 by 100 makes vertex (50, 50) its centre, the point watched below.
  EXPECT_EQ(water->gridSize(), (engine::GridSize{100, 100}));
  EXPECT_EQ(menu->waterSprite->parent(), water);
  EXPECT_EQ(water->parent(), menu->background.get());
  // Past the end of the first three-second pass the waves are still moving.
  stepSeconds(3.2);
  const float before = water->vertex(50, 50).z;
  stepFrames(3);
  // Comparing two heights three frames apart shows movement, where a single height could belong to
  // a frozen wave.
  EXPECT_NE(water->vertex(50, 50).z, before);
}

TEST_F(MainMenuTest, BalloonsReplaceTheBubblesEveryTenSeconds) {
  MainMenu* menu = open();
  engine::ParticleSystem* bubbles = menu->bubbleParticle;
  ASSERT_NE(bubbles, nullptr);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/5.png"));
  EXPECT_EQ(bubbles->startSize(), 100);
  // The checks fall at about 5.1, 6.1, 8.1, 9.1 and 14.1 s. By the second balloon the system has
  // stopped emitting, but its image goes on changing until the bubble picture and the emission
  // return together.
  stepSeconds(5.1);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/balloon-1.png"));
  EXPECT_TRUE(bubbles->isActive());
  stepSeconds(1);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/balloon-2.png"));
  EXPECT_FALSE(bubbles->isActive());
  stepSeconds(2);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/balloon-4.png"));
  stepSeconds(1);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/5.png"));
  EXPECT_TRUE(bubbles->isActive());
  stepSeconds(5);
  EXPECT_TRUE(shows(bubbles, "scenes/mainMenu/balloon-1.png"));
}

TEST_F(MainMenuTest, PupilsLeanTowardTheFingerAndComeBackWhenItLifts) {
  MainMenu* menu = open();
  // By now the characters have walked in, so the eyes are no longer carried along.
  stepSeconds(2.5);
  engine::Node* eyes[] = {menu->characters.eyeA.lens(), menu->characters.eyeB.lens()};
  const engine::Vec2 rests[] = {menu->characters.eyeA.rest(), menu->characters.eyeB.rest()};
  ASSERT_TRUE(eyes[0] && eyes[1]);
  engine::ParticleSystem* burst = menu->tapParticle;
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->isActive());

  // Opposite corners of the screen lean each pupil opposite ways, a few points at most.
  engine::Vec2 leans[2][2];
  const engine::Vec2 fingers[] = {{620, 940}, {10, 10}};
  for (int f = 0; f < 2; ++f) {
    down(fingers[f].x, fingers[f].y);
    EXPECT_EQ(burst->position(), fingers[f]);
    EXPECT_TRUE(burst->isActive());
    for (int e = 0; e < 2; ++e) {
      // The lean is measured from each pupil's rest position, as the two eyes rest in different
      // places.
      leans[f][e] = eyes[e]->position() - rests[e];
      // The two axes are added so that a lean along either one counts as movement.
      EXPECT_GT(std::fabs(leans[f][e].x) + std::fabs(leans[f][e].y), 0.1f) << "eye " << e;
      EXPECT_LE(std::fabs(leans[f][e].x), 5.0f);
      EXPECT_LE(std::fabs(leans[f][e].y), 5.0f);
    }
    up(fingers[f].x, fingers[f].y);
    EXPECT_EQ(eyes[0]->position(), rests[0]);
    EXPECT_EQ(eyes[1]->position(), rests[1]);
    stepSeconds(1);
  }
  for (int e = 0; e < 2; ++e) {
    // A negative product means that the two leans have opposite signs, whichever way each of them
    // points.
    EXPECT_LT(leans[0][e].x * leans[1][e].x, 0) << "eye " << e;
    EXPECT_LT(leans[0][e].y * leans[1][e].y, 0) << "eye " << e;
  }

  // A moving finger drags the gaze along.
  down(10, 10);
  move(620, 940);
  const engine::Vec2 dragged = eyes[0]->position() - rests[0];
  // The finger ends where the first one of the loop was, so the lean must share its signs; a gaze
  // stuck at the lower corner would give a negative product.
  EXPECT_GT(dragged.x * leans[0][0].x, 0);
  EXPECT_GT(dragged.y * leans[0][0].y, 0);
}

TEST_F(MainMenuTest, MoreFunOpensTheMakersPageAndStaysHere) {
  MainMenu* menu = open();
  stepSeconds(1);
  // Clears the welcome and anything else played so far, so the list below holds the tap alone.
  audio.clearEvents();
  tap(kMoreFun.x, kMoreFun.y);
  EXPECT_EQ(urls.urls, std::vector<std::string>{"market://search?q=pub:Vexmorrow"});
  EXPECT_EQ(audio.playedFiles(), std::vector<std::string>{"sounds/selection.mp3"});
  // The scene's own loops stop with the tap: no balloons and no laughter any more.
  EXPECT_EQ(menu->numberOfRunningActions(), 0u);
  // The laugh is normally heard within about six seconds of opening, so nine seconds without it
  // show that its timer is gone.
  stepSeconds(8);
  EXPECT_EQ(audio.playCount("sounds/boy-laugh.mp3"), 0);
  EXPECT_EQ(runningSceneName(), "MainMenu");
  // Unlike the play button this one stays usable, and a second tap opens a second link.
  tap(kMoreFun.x, kMoreFun.y);
  EXPECT_EQ(urls.urls.size(), 2u);
}

TEST_F(MainMenuTest, PlaySquashesTheButtonThenAsksForTheBannerAndShowsIt) {
  MainMenu* menu = open();
  stepSeconds(1);
  tapPlay();
  EXPECT_EQ(audio.playCount("sounds/selection.mp3"), 1);
  EXPECT_FALSE(menu->playButton->isVisible());
  EXPECT_FALSE(menu->playButton->isEnabled());
  EXPECT_TRUE(menu->playPressedImage->isVisible());
  // Input is cut off at the tap itself, before the pause, so nothing else can be pressed while the
  // button squashes.
  EXPECT_EQ(engine::SceneManager::instance().eventDispatcher().listenerCount(), 0u);

  // Frame 13 is still inside the pause; two frames more, half a second after the tap, the banner
  // calls have gone out and the shop is running.
  stepFrames(13);
  EXPECT_EQ(sentNames(), std::vector<std::string>{"hideAd"});
  EXPECT_TRUE(StoredKeys::kIsOnMain.read());
  stepFrames(2);
  EXPECT_EQ(menu->playPressedImage->scaleY(), 0.95f);
  // The banner is asked for and shown before the shop comes, whose exit panel fits it.
  const std::vector<std::string> sent = sentNames();
  // Asserted rather than expected, because the range built below would run past the end of a
  // shorter list.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
            (std::vector<std::string>{"hideAd", "loadAdMobBanner", "showAd"}));
  EXPECT_FALSE(StoredKeys::kIsOnMain.read());
  EXPECT_TRUE(isFading());
  EXPECT_EQ(runningSceneName(), "GamePlaySceneShop");
}

TEST_F(MainMenuTest, AfterPlayTouchesDoNothing) {
  MainMenu* menu = open();
  stepSeconds(2.5);
  // Without rules the panel shows its privacy notice, which the back key would close.
  mainAd* panel = findIn<mainAd>(menu);
  // The notice has to be open beforehand, or the back key would have nothing to close and the last
  // check would prove nothing.
  ASSERT_TRUE(panel && panel->policyShown);
  tapPlay();
  const engine::Vec2 rest = menu->characters.eyeA.rest();
  // Starts the list of links afresh, so that it can only hold what is opened after the play tap.
  urls.urls.clear();
  tap(kMoreFun.x, kMoreFun.y);
  down(600, 900);
  EXPECT_EQ(menu->characters.eyeA.lens()->position(), rest);
  EXPECT_FALSE(menu->tapParticle->isActive());
  up(600, 900);
  // This is where the sound button sits; a working tap would switch the stored sound off.
  tap(250, 140);
  keyBack();
  // The menu and its panel are gone once the fade to the shop is over.
  EXPECT_TRUE(panel->policyShown);
  stepSeconds(1);
  EXPECT_TRUE(urls.urls.empty());
  EXPECT_TRUE(StoredKeys::kSound.read());
  // The one sound is from the play tap itself; a live link button would have added another.
  EXPECT_EQ(audio.playCount("sounds/selection.mp3"), 1);
}

}  // namespace
