/*
 * Checks the knife's cut cycle on a sprite put into a running scene, which is needed for its
 * actions to advance. A tap on the ready knife starts a cut, the callbacks report chop, reveal and
 * done in turn, and only then does the next tap count. The callbacks append to moments, which
 * gives the order to compare.
 */
#include "steps/KnifeCut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneClean.h"
#include "tests/game/steps/StepSceneHarness.h"

namespace {

constexpr engine::Vec2 kOnTheKnife{300, 300};

class KnifeCutTest : public StepSceneHarness {
 protected:
  void SetUp() override {
    openStep(GamePlaySceneClean::kClassName);
    knifeSprite = engine::Sprite::create("mixing/knife.png");
    knifeSprite->setPosition(kOnTheKnife);
    scene->addChild(knifeSprite, 4);
  }
  void record(const char* moment, int cut) { moments.push_back(moment + std::to_string(cut)); }

  engine::Sprite* knifeSprite = nullptr;
  std::vector<std::string> moments;
  KnifeCut knife{{[this](int cut) { record("chop", cut); },
                  [this](int cut) { record("reveal", cut); },
                  [this](int cut) { record("done", cut); }}};
};

TEST_F(KnifeCutTest, ThreeTapsMakeThreeCutsAndATapDuringACutIsLost) {
  // No sprite has been handed over yet, so even a tap at the right point is refused.
  EXPECT_FALSE(knife.tap(kOnTheKnife));
  knife.ready(knifeSprite);
  EXPECT_EQ(knife.cutReady(), 1);
  EXPECT_FALSE(knife.tap({100, 100}));
  for (int cut = 1; cut <= KnifeCut::kCuts; ++cut) {
    ASSERT_TRUE(knife.tap(kOnTheKnife)) << "cut " << cut;
    // Zero while a cut runs, and again after the last one: no cut can be started.
    EXPECT_EQ(knife.cutReady(), 0);
    // One frame past 0.6 s, so the chop has surely been reported.
    stepSeconds(0.6 + kFrame);
    EXPECT_EQ(moments.back(), "chop" + std::to_string(cut));
    EXPECT_FALSE(knife.tap(kOnTheKnife));
    // The rest of the cut plus a small margin, since the 0.6 s are already spent.
    stepSeconds(KnifeCut::kCutSeconds - 0.6 + 0.05);
    EXPECT_EQ(moments.back(), "done" + std::to_string(cut));
    EXPECT_EQ(knifeSprite->rotation(), 0);
  }
  // Three moments for each of three cuts. Index 4 is the middle one of the second cut, hence
  // reveal2.
  EXPECT_EQ(moments.size(), 9u);
  EXPECT_EQ(moments[4], "reveal2");
  EXPECT_EQ(knife.cutsMade(), 3);
  EXPECT_EQ(knife.cutReady(), 0);
  EXPECT_EQ(knifeSprite->numberOfRunningActions(), 0u);
  EXPECT_FALSE(knife.tap(kOnTheKnife));
}

}  // namespace
