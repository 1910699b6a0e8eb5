/*
 * Launches the Policy scene under GameHarness and checks what it leaves behind: stored settings
 * reset in a fixed order, an emptied texture cache, no input listeners and a timed handover to
 * Splash. The tests plant state first, call launch, and then read the key store, the trace, the
 * cache or the log. Launching has to come after the planting, because the scene's effect shows
 * only as a difference from what was planted.
 */
#include "scenes/Policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/services/KeyValueStore.h"
#include "tests/game/support/GameHarness.h"

namespace {

class PolicyTest : public GameHarness {
 protected:
  // What a long session of the last run may have left behind.
  void writeLastRun() {
    // The seeds for the keys that get reset all differ from the values expected after launch, for
    // example 110 coins against 20, so a skipped reset cannot pass unnoticed.
    StoredKeys::kScaleY.write(true);
    StoredKeys::kAdData.write(96);
    StoredKeys::kTotalCoins.write(110);
    StoredKeys::kCurrentLevel.write(9);
    StoredKeys::kSound.write(false);
    StoredKeys::kTouchState.write(false);
    StoredKeys::kTray.write(3);
    StoredKeys::kLowerCakeLayer.write(4);
    StoredKeys::kUpperCakeLayer.write(2);
    StoredKeys::kUseCase.write(3);
    StoredKeys::kLoad.write(9);
    StoredKeys::kShow.write(4);
    StoredKeys::kCandle.write(5);
    StoredKeys::kCap.write(2);
  }
  // Reads the key field of the "store" events in the trace, in recorded order and with repeats
  // kept, so a key written twice appears twice.
  std::vector<std::string> storedKeysWritten() const {
    std::vector<std::string> keys;
    for (const auto& event : trace.ofKind("store"))
      keys.push_back(std::get<std::string>(event.field("key")));
    return keys;
  }
};

TEST_F(PolicyTest, EveryLaunchStartsFromTheSameSettingsInOrder) {
  writeLastRun();
  // The seeding above is traced as well; without this clear its fourteen writes would stand in
  // front of the launch's own.
  trace.events.clear();
  launch("Policy");
  ASSERT_EQ(runningSceneName(), "Policy");
  // Construction of the scene base writes the touch flag before the scene's own writes.
  const std::vector<std::string> expected = {
      "touchState", "scaleY",     "adData", "totalCoins",      "currentLevel",
      "KSound",     "touchState", "Ktray",  "KLowerCakeLayer", "KUpperCakeLayer",
      "useCase",    "load",       "show"};
  EXPECT_EQ(storedKeysWritten(), expected);
  EXPECT_FALSE(StoredKeys::kScaleY.read());
  EXPECT_EQ(StoredKeys::kAdData.read(), 0);
  EXPECT_EQ(StoredKeys::kTotalCoins.read(), 20);
  EXPECT_EQ(StoredKeys::kCurrentLevel.read(), 0);
  EXPECT_TRUE(StoredKeys::kSound.read());
  EXPECT_TRUE(StoredKeys::kTouchState.read());
  EXPECT_EQ(StoredKeys::kTray.read(), 1);
  EXPECT_EQ(StoredKeys::kLowerCakeLayer.read(), 1);
  EXPECT_EQ(StoredKeys::kUpperCakeLayer.read(), 1);
  EXPECT_EQ(StoredKeys::kUseCase.read(), 2);
  EXPECT_EQ(StoredKeys::kLoad.read(), 5);
  EXPECT_EQ(StoredKeys::kShow.read(), 1);
  // What the player chose is not the launch's business.
  EXPECT_EQ(StoredKeys::kCandle.read(), 5);
  EXPECT_EQ(StoredKeys::kCap.read(), 2);
}

TEST_F(PolicyTest, EmptiesTheTextureCache) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  ASSERT_NE(cache.addImage(engine::Image{1, 1, {255, 255, 255, 255}}, "left/over.png"), nullptr);
  launch("Policy");
  EXPECT_EQ(cache.textureForKey("left/over.png"), nullptr);
}

TEST_F(PolicyTest, HandsOverToTheSplashPointFourSecondsAfterItsEntry) {
  launch("Policy");
  stepFrames(11);
  // Eleven frames in, neither the fade nor the log line may have appeared; the twelfth frame has
  // to bring one of them.
  EXPECT_EQ(runningSceneName(), "Policy");
  EXPECT_FALSE(isFading());
  EXPECT_FALSE(log.contains("no scene named Splash"));
  stepFrames(1);
  // The outcome depends on whether Splash is registered in this build: either a fade begins with
  // Splash already reported as running, or the failed lookup is logged and Policy stays.
  if (SceneRegistry::find("Splash")) {
    EXPECT_TRUE(isFading());
    EXPECT_EQ(runningSceneName(), "Splash");
  } else {
    EXPECT_TRUE(log.contains("no scene named Splash"));
    EXPECT_EQ(runningSceneName(), "Policy");
  }
}

TEST_F(PolicyTest, IgnoresTouchesAndTheBackKey) {
  launch("Policy");
  // With no listener registered, the tap and the back key below have nothing to reach.
  EXPECT_EQ(engine::SceneManager::instance().eventDispatcher().listenerCount(), 0u);
  tap(320, 480);
  keyBack();
  EXPECT_EQ(runningSceneName(), "Policy");
}

}  // namespace
