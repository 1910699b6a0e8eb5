/*
 * Runs ProgressTo on a progress bar and checks the percentage midway, just before the end and on
 * the last frame, at 30 frames a second. It also covers a length of zero and a node of the wrong
 * type.
 */
#include "engine/actions/ProgressTo.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ProgressToTest : public EngineFixture {
 protected:
  // The bar joins the running scene, which steps its actions and keeps it alive for the test.
  ProgressBar* barAt(float percentage) {
    ProgressBar* bar = ProgressBar::create(Sprite::create());
    bar->setPercentage(percentage);
    runScene()->addChild(bar);
    return bar;
  }
};

TEST_F(ProgressToTest, MovesFromTheCurrentPercentageAndEndsOnTheTargetOnItsFrame) {
  ProgressBar* bar = barAt(20);
  bar->runAction(ProgressTo::create(1.0, 80));
  stepFrames(15);
  // Halfway from 20 to 80 after 15 of 30 frames; after 29 frames it is at 78.
  EXPECT_NEAR(bar->percentage(), 50, 1e-3f);
  stepFrames(14);
  EXPECT_LT(bar->percentage(), 80);
  EXPECT_EQ(bar->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(bar->percentage(), 80);
  EXPECT_EQ(bar->numberOfRunningActions(), 0u);
}

TEST_F(ProgressToTest, ADurationOfWholeFramesEndsOnThatFrame) {
  ProgressBar* bar = barAt(100);
  bar->runAction(ProgressTo::create(0.4, 0));
  stepFrames(11);
  EXPECT_GT(bar->percentage(), 0);
  stepFrames(1);
  EXPECT_EQ(bar->percentage(), 0);
  EXPECT_EQ(bar->numberOfRunningActions(), 0u);

  // The finished bar is used again, now with no length, so one step must take it from 0 to 30.
  bar->runAction(ProgressTo::create(0, 30));
  stepFrames(1);
  EXPECT_EQ(bar->percentage(), 30);
}

TEST_F(ProgressToTest, OnANodeThatIsNoBarItLogsAndChangesNothing) {
  LogRecorder log;
  Node* node = Node::create();
  runScene()->addChild(node);
  node->runAction(ProgressTo::create(0.5, 50));
  // Runs past the 15 frames the action would last.
  stepFrames(20);
  EXPECT_TRUE(log.contains("ProgressTo runs on a progress bar only"));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
