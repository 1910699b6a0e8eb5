/*
 * Follows the Splash scene along its timeline: the promotion state is cleared and requested on
 * launch, the logo plays from the entry, the jingle and particle burst come at one second, the
 * menu is requested at five and the change starts at six. The tests move time in frames and read
 * the log, audio record, trace and stored keys between steps. The nextSceneRequested flag links
 * the timed path with direct calls of loadNextScene, so that a single change results from both.
 * Checks at the change branch on whether MainMenu is registered.
 */
#include "scenes/Splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/input/EventListener.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/HttpClient.h"
#include "promo/PromotionServer.h"
#include "support/LocalHttpServer.h"
#include "support/QueuedAnswers.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/StalledPromotionServer.h"

namespace {

constexpr const char* kJingle = "allPubSounds/vexmorrow-games.mp3";
constexpr const char* kRequestLine = "load next scene crash";

class SplashTest : public GameHarness {
 protected:
  Splash* launchSplash() {
    launch("Splash");
    return layerAs<Splash>();
  }
  // Counts lines whose whole text equals the argument, so a longer line that merely contains it is
  // not counted.
  int logCount(const std::string& text) const {
    const auto lines = log.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const auto& line) { return line.text == text; }));
  }
  int requestLines() const { return logCount(kRequestLine); }
  // Frames until the change to the main menu starts, at most the limit.
  int framesUntilTheMenuChange(int limit) {
    // A registered menu shows its change as a fade. An unregistered one shows it as a logged
    // lookup failure, so the signal to wait for is chosen once before stepping.
    const bool menuKnown = SceneRegistry::find("MainMenu") != nullptr;
    for (int frame = 1; frame <= limit; ++frame) {
      stepFrames(1);
      if (menuKnown ? isFading() : log.contains("no scene named MainMenu")) return frame;
    }
    // No change within the limit gives -1, which cannot be mistaken for a frame number because
    // counting starts at 1.
    return -1;
  }
};

TEST_F(SplashTest, StartsThePromotionFromAClearedState) {
  // Each key gets the opposite of its cleared state, such as false for kLaodingImages, which has
  // to end up true.
  StoredKeys::kRulesMetaResponce.write("1|0|2|5|1|a,b,c,d|t.png|id|ad.png");
  StoredKeys::kRulesExitMetaResponce.write("<ids>a</ids>");
  StoredKeys::kExitImagePath.write("/old/exitImage.png");
  StoredKeys::kAdImagePath.write("/old/adImage.png");
  StoredKeys::kNewImagePath.write("/old/newImage.png");
  StoredKeys::kLaodingImages.write(false);
  StoredKeys::kDownloadAdImageComplete.write(true);
  StoredKeys::kDownloadExitImageComplete.write(true);
  StoredKeys::kDownloadThumbImageComplete.write(true);
  // Must exist before the launch, since the launch itself sends the requests; the answers stay
  // held back, so they cannot overwrite the cleared keys while they are checked.
  StalledPromotionServer server;
  trace.events.clear();
  launchSplash();

  for (const TextKey* key :
       {&StoredKeys::kRulesMetaResponce, &StoredKeys::kRulesExitMetaResponce,
        &StoredKeys::kExitImagePath, &StoredKeys::kAdImagePath, &StoredKeys::kNewImagePath})
    EXPECT_EQ(key->read(), "NULL") << key->name;
  EXPECT_TRUE(StoredKeys::kLaodingImages.read());
  EXPECT_FALSE(StoredKeys::kDownloadAdImageComplete.read());
  EXPECT_FALSE(StoredKeys::kDownloadExitImageComplete.read());
  EXPECT_FALSE(StoredKeys::kDownloadThumbImageComplete.read());
  // With the flags cleared, both texts are asked for again.
  std::vector<std::string> asked;
  for (const auto& event : trace.ofKind("http")) {
    const std::string url = std::get<std::string>(event.field("url"));
    // Drops scheme and host so that the path alone is compared. A URL without this folder makes
    // substr throw, which also fails the test.
    asked.push_back(url.substr(url.find("/vexmorrow_extra/")));
  }
  // Sorting makes the comparison independent of the order in which the two requests were sent.
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{PromotionServer::kExitRulesPath,
                                             PromotionServer::kRulesPath}));
}

TEST_F(SplashTest, EmptiesTheTextureCacheBeforeItLoadsItsOwn) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  ASSERT_NE(cache.addImage(engine::Image{1, 1, {255, 255, 255, 255}}, "left/over.png"), nullptr);
  launchSplash();
  EXPECT_EQ(cache.textureForKey("left/over.png"), nullptr);
  // The cache must not be empty here: clearing has to come before the scene loads its own images,
  // or those would be lost too.
  EXPECT_GT(cache.size(), 0u);
}

TEST_F(SplashTest, ShowsTheLogoPausedUntilItsEntryAndTheParticleStopped) {
  Splash* splash = launchSplash();
  ASSERT_NE(splash, nullptr);
  engine::Node* logo = splash->splashNode;
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->position(), engine::Vec2(320, 480));
  EXPECT_EQ(logo->anchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(logo->localZOrder(), 0);
  engine::ParticleSystem* particle = splash->podiumParticle;
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->position(), engine::Vec2(320, 430));
  EXPECT_EQ(particle->localZOrder(), 6);
  engine::Timeline* timeline = splash->splashTimeline.get();
  ASSERT_NE(timeline, nullptr);
  EXPECT_TRUE(timeline->hasAnimation("timeLineSN"));

  // One frame lets the entry happen; the timeline is expected to play from then on, while the
  // particle system must be stopped and empty.
  stepFrames(1);
  EXPECT_TRUE(timeline->isPlaying());
  EXPECT_FALSE(particle->isActive());
  EXPECT_EQ(particle->particleCount(), 0u);
  // About four seconds of logo, played once: still on it at 3.9 s, done by 4.1 s.
  stepSeconds(3.9);
  EXPECT_TRUE(timeline->isPlaying());
  stepSeconds(0.2);
  EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(SplashTest, TheJingleAndTheBurstComeASecondAfterTheEntry) {
  Splash* splash = launchSplash();
  // The two steps bracket the one-second mark: nothing at 0.9 s, both effects at 1.1 s.
  stepSeconds(0.9);
  EXPECT_EQ(audio.playCount(kJingle), 0);
  EXPECT_EQ(splash->podiumParticle->particleCount(), 0u);
  stepSeconds(0.2);
  ASSERT_EQ(audio.playCount(kJingle), 1);
  const auto jingle = audio.eventsFor(kJingle).front();
  EXPECT_FALSE(jingle.loop);
  EXPECT_NEAR(jingle.time, 1.0, 1e-6);
  EXPECT_GT(splash->podiumParticle->particleCount(), 0u);
  // Three more seconds show that the jingle is neither repeated nor looped.
  stepSeconds(3);
  EXPECT_EQ(audio.playCount(kJingle), 1);
}

TEST_F(SplashTest, AsksForTheMenuFiveSecondsAfterItsCreationAndChangesASecondLater) {
  launchSplash();
  // Stops one frame before five seconds, so the next single frame has to be the one that logs the
  // request.
  stepSeconds(5.0 - GameHarness::kFrame);
  EXPECT_EQ(requestLines(), 0);
  stepFrames(1);
  EXPECT_EQ(requestLines(), 1);
  EXPECT_TRUE(layerAs<Splash>()->nextSceneRequested);
  // The request does not change the scene at once; thirty frames make up the second between the
  // request and the change.
  EXPECT_EQ(framesUntilTheMenuChange(60), 30);
  EXPECT_EQ(requestLines(), 1);
  if (SceneRegistry::find("MainMenu")) {
    stepSeconds(0.4);
    EXPECT_EQ(runningSceneName(), "MainMenu");
  } else {
    EXPECT_EQ(runningSceneName(), "Splash");
  }
}

TEST_F(SplashTest, TheFiveSecondMarkDropsThePromotionTextsStillOnTheirWay) {
  StalledPromotionServer server;
  Splash* splash = launchSplash();
  stepSeconds(5.0);
  ASSERT_TRUE(splash->nextSceneRequested);
  // The menu's own requests are not this test's business.
  splash->stopAllActions();
  server.release();
  // A request sent after the answers were let go comes back after them.
  bool sentinelBack = false;
  // The sentinel marks the point by which any surviving promotion answer would have been
  // delivered, so the wait needs no guessed duration.
  engine::HttpClient::instance().send({"sentinel", server.url("/sentinel")},
                                      [&](const engine::HttpResponse&) { sentinelBack = true; });
  engine::stepFramesUntil([&] { return sentinelBack; }, GameHarness::kFrame);
  ASSERT_TRUE(sentinelBack);
  for (const auto& event : trace.ofKind("http")) {
    if (std::get<std::string>(event.field("phase")) == "finish") {
      // A finish event with another tag would mean that a promotion request outlived the
      // five-second mark.
      EXPECT_EQ(std::get<std::string>(event.field("tag")), "sentinel");
    }
  }
  EXPECT_EQ(StoredKeys::kRulesMetaResponce.read(), "NULL");
  EXPECT_EQ(StoredKeys::kRulesExitMetaResponce.read(), "NULL");
}

TEST_F(SplashTest, LoadNextSceneTwiceStartsOneChangeAndLogsOnce) {
  Splash* splash = launchSplash();
  stepSeconds(2);
  // The first call at 2 s sets off the change; the second must neither log again nor restart the
  // delay, so the change still comes thirty frames later.
  splash->loadNextScene();
  splash->loadNextScene();
  EXPECT_EQ(requestLines(), 1);
  EXPECT_EQ(framesUntilTheMenuChange(60), 30);
  // The five-second mark finds the change started and adds nothing.
  stepSeconds(3.5);
  EXPECT_EQ(requestLines(), 1);
  if (SceneRegistry::find("MainMenu")) {
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_FALSE(isFading());
  } else {
    EXPECT_EQ(logCount("no scene named MainMenu"), 1);
  }
}

TEST_F(SplashTest, IgnoresInputAndDropsEveryListenerWhenItChanges) {
  launchSplash();
  engine::EventDispatcher& dispatcher = engine::SceneManager::instance().eventDispatcher();
  EXPECT_EQ(dispatcher.listenerCount(), 0u);
  tap(320, 480);
  keyBack();
  EXPECT_EQ(runningSceneName(), "Splash");
  // The RefPtr keeps the listener alive after the dispatcher lets go of it, so isRegistered can
  // still be asked at the end.
  engine::RefPtr<engine::TouchListener> leftOver = engine::TouchListener::create();
  dispatcher.addEventListenerWithFixedPriority(leftOver.get(), 1);
  // Six seconds are the five until the request plus the one until the change; one frame earlier
  // the listener must still be registered.
  stepSeconds(6.0 - GameHarness::kFrame);
  EXPECT_TRUE(leftOver->isRegistered());
  stepFrames(1);
  EXPECT_FALSE(leftOver->isRegistered());
}

}  // namespace
