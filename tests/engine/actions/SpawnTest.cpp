/*
 * Checks that a Spawn starts its actions together, lasts as long as the longest and leaves the
 * shorter ones in their end state. The tests step it through a node at 30 frames a second, with
 * plain actions, with none or only instants, and with sequences inside.
 */
#include "engine/actions/Spawn.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using SpawnTest = ActionTestFixture;

TEST_F(SpawnTest, LastsAsLongAsItsLongestActionAndShorterOnesHoldTheirEnd) {
  Node* node = addNode();
  int calls = 0;
  Spawn* spawn = Spawn::create(
      {MoveTo::create(0.2, {60, 0}), FadeOut::create(0.6), CallFunc::create([&] { ++calls; })});
  EXPECT_DOUBLE_EQ(spawn->duration(), 0.6);
  node->runAction(spawn);
  stepFrames(1);
  EXPECT_EQ(calls, 1);
  // The move takes 6 frames, so the first covers a sixth of 60.
  EXPECT_NEAR(node->positionX(), 10, 1e-3f);
  stepFrames(5);
  EXPECT_EQ(node->position(), Vec2(60, 0));
  stepFrames(6);
  EXPECT_EQ(node->position(), Vec2(60, 0));
  // Two thirds of the 18-frame fade are over: 255 / 3 = 85.
  EXPECT_EQ(node->opacity(), 85);
  stepFrames(5);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->opacity(), 0);
  // The call fired in the first step and must not fire again while the fade goes on.
  EXPECT_EQ(calls, 1);
}

TEST_F(SpawnTest, EmptyAndZeroLengthSpawnsAreDoneInTheirFirstStep) {
  Node* node = addNode();
  node->runAction(Spawn::create({}));
  node->runAction(Spawn::create({Hide::create(), Place::create({2, 3})}));
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->position(), Vec2(2, 3));
}

TEST_F(SpawnTest, SequencesSideBySide) {
  Node* node = addNode();
  node->runAction(Spawn::create({
      Sequence::create({DelayTime::create(0.2), MoveBy::create(0.2, {0, 20})}),
      Sequence::create({MoveBy::create(0.1, {10, 0}), DelayTime::create(0.5)}),
  }));
  stepFrames(12);
  // The first sequence ends here at 0.4 s, but the second still waits until 0.6 s and keeps the
  // Spawn running.
  EXPECT_NEAR(node->positionX(), 10, 1e-4f);
  EXPECT_NEAR(node->positionY(), 20, 1e-4f);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(6);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
