/*
 * Checks how many passes a Repeat makes, on which frame each ends and what happens to time left
 * over between them. All but the last test step it through a node; the last calls startWithTarget
 * and then update by hand, to move progress backwards as well.
 */
#include "engine/actions/Repeat.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using RepeatTest = ActionTestFixture;

// A pass takes 3 frames, so calls fall on frames 3, 6, 9, 12 and 15. Stopping at frame 14 shows
// four calls and a Repeat still running.
TEST_F(RepeatTest, InstantInsideFiresOncePerPass) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Repeat::create(
      Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })}), 5));
  stepFrames(2);
  EXPECT_EQ(calls, 0);
  stepFrames(1);
  EXPECT_EQ(calls, 1);
  stepFrames(11);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Since the count is finite, the passes need not be spread over frames as in RepeatForever.
TEST_F(RepeatTest, RepeatedInstantRunsAllItsPassesInOneStep) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
  stepFrames(1);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, LastsExactlyTimesTheLengthWithTimeCarriedAcrossPasses) {
  // A 0.25 s pass is seven and a half frames.
  Node* node = addNode();
  node->runAction(Repeat::create(MoveBy::create(0.25, {10, 0}), 6));
  stepFrames(8);
  // Frame 8 is 0.0167 s into the second pass, a fifteenth of it, so x is about 10.67 and not 10.
  EXPECT_NEAR(node->positionX(), 10 + 10 * (8.0 / 30 - 0.25) / 0.25, 1e-4);
  // Six passes last 1.5 s, which is 45 frames; this reaches frame 44.
  stepFrames(36);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->positionX(), 60);
}

TEST_F(RepeatTest, AbsolutePassesEndAtTheirEndState) {
  Node* node = addNode();
  node->runAction(Repeat::create(
      Sequence::create({ScaleTo::create(0.1, 1.2f), ScaleTo::create(0.1, 0.9f)}), 3));
  stepFrames(18);
  EXPECT_EQ(node->scale(), 0.9f);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ZeroTimesDoesNothing) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
  stepFrames(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, ProgressSwingingBackHoldsThePassUnderWay) {
  Node* node = addNode();
  int calls = 0;
  // No node runs this action, so the test holds the reference itself.
  RefPtr<Repeat> repeat = Repeat::create(
      Sequence::create({MoveBy::create(1, {10, 0}), CallFunc::create([&] { ++calls; })}), 4);
  repeat->startWithTarget(node);
  // 0.6 * 4 = 2.4: two passes are done and the third is at 0.4.
  repeat->update(0.6);
  EXPECT_FLOAT_EQ(node->positionX(), 24);
  EXPECT_EQ(calls, 2);
  // 0.3 * 4 = 1.2 lies in the second pass, but finished passes are not reopened: the third goes
  // back to its start at 20.
  repeat->update(0.3);
  EXPECT_FLOAT_EQ(node->positionX(), 20);
  repeat->update(0.55);
  EXPECT_FLOAT_EQ(node->positionX(), 22);
  EXPECT_EQ(calls, 2);
  // Finishes the third pass and runs the fourth, which adds two calls.
  repeat->update(1);
  EXPECT_EQ(node->positionX(), 40);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace engine
