/*
 * Checks that an endlessly repeated action stays exact over many passes, carries leftover time
 * from one pass into the next and stops with its node. Frames last 1/30 s, and passes are counted
 * by distance moved or by callbacks.
 */
#include "engine/actions/RepeatForever.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using RepeatForeverTest = ActionTestFixture;

TEST_F(RepeatForeverTest, MoveRunsThousandsOfFramesWithoutDrift) {
  Node* node = addNode();
  node->runAction(RepeatForever::create(MoveBy::create(0.3, {30, 0})));
  stepFrames(9000);  // 1000 passes
  // A pass is 9 frames and moves 30, so 9000 frames give exactly 30000.
  EXPECT_EQ(node->positionX(), 30000);
  stepFrames(1);
  EXPECT_NEAR(node->positionX(), 30000 + 30 * (1.0 / 30) / 0.3, 1e-2);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(RepeatForeverTest, PassesOffTheFrameGridKeepToTheClock) {
  // A 0.25 s pass is seven and a half frames: 400 passes in 100 s, not one per 8 frames.
  Node* node = addNode();
  int calls = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.25), CallFunc::create([&] { ++calls; })})));
  // Frame 2999 is at 99.97 s, before the 400th pass ends at 100 s.
  stepFrames(2999);
  EXPECT_EQ(calls, 399);
  stepFrames(1);
  EXPECT_EQ(calls, 400);
}

// An action without length never uses up a step's time, so it gets one pass a step; looping until
// the time was spent would never return.
TEST_F(RepeatForeverTest, InstantRunsOnceAStep) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  stepFrames(7);
  EXPECT_EQ(calls, 7);
}

TEST_F(RepeatForeverTest, StopsWhenItsNodeIsRemovedWithCleanup) {
  Node* node = addNode();
  RefPtr<Node> keep = node;
  int calls = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })})));
  stepFrames(6);
  node->removeFromParent();
  stepFrames(30);
  // Two passes of 3 frames ended before the removal, and none after it.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
