/*
 * Times the way from the start scene through the splash to the main menu, frame by frame. The
 * harness steps 30 frames to the second, so a delay of five seconds shows up as 150 frames.
 * runToTheMenu notes the frame at which each stage is first seen, and the tests compare those
 * frames, the traced scene names and the stored settings. One test adds a promotion server that
 * gives no answer, to show that the sequence does not wait for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "common/StoredKeys.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/SceneManager.h"
#include "scenes/Splash.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/StalledPromotionServer.h"

namespace {

class LaunchSequenceTest : public GameHarness {
 protected:
  // Frames are counted from the launch, starting at 1; -1 means the moment was not seen.
  struct Moments {
    int splashFade = -1;
    int menuRequest = -1;
    int menuFade = -1;
  };

  // Steps from the launch until the fade to the main menu starts, noting the frame of each
  // step of the sequence.
  Moments runToTheMenu() {
    Moments moments;
    // The limit of 300 frames, ten seconds, ends the loop when the menu never comes and leaves
    // menuFade at -1.
    for (int frame = 1; frame <= 300 && moments.menuFade < 0; ++frame) {
      stepFrames(1);
      // During a fade the running scene is already the incoming one, so both conditions together
      // mark its start.
      if (moments.splashFade < 0 && isFading() && runningSceneName() == "Splash")
        moments.splashFade = frame;
      if (moments.menuRequest < 0 && log.contains("load next scene crash"))
        moments.menuRequest = frame;
      // With no main menu registered, the logged refusal stands in for the fade, and the timing
      // can still be checked.
      const bool menuChange = SceneRegistry::find("MainMenu")
                                  ? isFading() && runningSceneName() == "MainMenu"
                                  : log.contains("no scene named MainMenu");
      if (menuChange) moments.menuFade = frame;
    }
    return moments;
  }
  // The names come in the order in which the scenes were traced, so a repeated or swapped scene
  // shows too.
  std::vector<std::string> scenesTraced() const {
    std::vector<std::string> names;
    for (const auto& event : trace.ofKind("scene"))
      names.push_back(std::get<std::string>(event.field("name")));
    return names;
  }
};

TEST_F(LaunchSequenceTest, PolicyThenSplashThenTheMenuOnTheStatedSeconds) {
  launch("Policy");
  EXPECT_EQ(scenesTraced(), std::vector<std::string>{"Policy"});
  const Moments moments = runToTheMenu();
  // 0.4 s of the start scene; the splash asks 5 s after its creation, the fade a second on.
  EXPECT_EQ(moments.splashFade, 12);
  EXPECT_EQ(moments.menuRequest, 12 + 150);
  EXPECT_EQ(moments.menuFade, 12 + 150 + 30);
  std::vector<std::string> expected = {"Policy", "Splash"};
  if (SceneRegistry::find("MainMenu")) {
    stepSeconds(0.4);
    expected.push_back("MainMenu");
    EXPECT_EQ(runningSceneName(), "MainMenu");
  }
  EXPECT_EQ(scenesTraced(), expected);
}

TEST_F(LaunchSequenceTest, TheLogoAndItsJingleWaitForTheEndOfTheFade) {
  constexpr const char* kJingle = "allPubSounds/vexmorrow-games.mp3";
  launch("Policy");
  stepFrames(12);
  Splash* splash = layerAs<Splash>();
  ASSERT_NE(splash, nullptr);
  engine::Timeline* timeline = splash->splashTimeline.get();
  ASSERT_NE(timeline, nullptr);
  // The fade in runs from 0.4 s to 0.8 s; the logo holds its first frame all through it.
  stepFrames(11);
  EXPECT_TRUE(isFading());
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_EQ(timeline->currentFrame(), 0);
  // Frame 25, just past 0.8 s: the fade is over and the logo has begun to move.
  stepFrames(2);
  EXPECT_FALSE(isFading());
  EXPECT_TRUE(timeline->isPlaying());
  // The jingle a second after the fade ended, at 1.8 s.
  stepFrames(28);
  EXPECT_EQ(audio.playCount(kJingle), 0);
  stepFrames(1);
  EXPECT_EQ(audio.playCount(kJingle), 1);
}

TEST_F(LaunchSequenceTest, AFetchStillRunningAtFiveSecondsDoesNotHoldTheMenuBack) {
  StalledPromotionServer server;
  ASSERT_TRUE(server.isListening());
  launch("Policy");
  const Moments moments = runToTheMenu();
  EXPECT_EQ(moments.menuRequest, 12 + 150);
  EXPECT_EQ(moments.menuFade, 12 + 150 + 30);
  EXPECT_GE(trace.ofKind("http").size(), 2u);
  // Only start events may appear: an end or an error would mean that a request had finished and
  // the test proved nothing.
  for (const auto& event : trace.ofKind("http"))
    EXPECT_EQ(std::get<std::string>(event.field("phase")), "start");
  EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), "NULL");
}

TEST_F(LaunchSequenceTest, EveryLaunchComesBackToTwentyCoinsAndSoundOn) {
  for (int run = 0; run < 3; ++run) {
    // The runs begin with 30, 40 and 50 coins and the sound off, so values carried over from the
    // run before would be noticed.
    StoredKeys::kTotalCoins.write(20 + 10 * (run + 1));
    StoredKeys::kSound.write(false);
    engine::SceneManager::instance().reset();
    launch("Policy");
    const Moments moments = runToTheMenu();
    EXPECT_GT(moments.menuFade, 0) << "run " << run;
    EXPECT_EQ(StoredKeys::kTotalCoins.read(), 20) << "run " << run;
    EXPECT_TRUE(StoredKeys::kSound.read()) << "run " << run;
    // runToTheMenu searches the whole log, so a line left from this run would be taken for the
    // next run's request.
    log.clear();
  }
}

}  // namespace
