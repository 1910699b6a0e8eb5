/*
 * Checks that a Sequence plays its actions one after another, on the right frames and with nothing
 * skipped when a frame spans several of them. Most tests step it through a node at 30 frames a
 * second; one calls update directly to move progress both ways. The last tests end a sequence
 * early, by stopping it or by removing its node from outside or from within one of its own
 * actions.
 */
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using SequenceTest = ActionTestFixture;

TEST_F(SequenceTest, DelayThenCallFiresOnFrameTwelve) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({DelayTime::create(0.4f), CallFunc::create([&] { ++calls; })}));
  stepFrames(11);
  EXPECT_EQ(calls, 0);
  stepFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  // More frames show that a finished sequence does not call again.
  stepFrames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, InstantsInARowFireInOneFrameInOrder) {
  Node* node = addNode();
  std::vector<std::string> calls;
  node->runAction(Sequence::create({
      DelayTime::create(0.1),
      CallFunc::create([&] { calls.push_back("a"); }),
      Place::create({3, 4}),
      CallFunc::create([&] { calls.push_back("b at " + std::to_string(int(node->positionX()))); }),
      Hide::create(),
  }));
  stepFrames(2);
  EXPECT_TRUE(calls.empty());
  stepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b at 3"}));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, EmptyAndZeroLengthSequencesAreDoneInTheirFirstStep) {
  Node* node = addNode();
  int calls = 0;
  // Nothing to play must still count as finished, or the node would keep this action for good.
  node->runAction(Sequence::create({}));
  node->runAction(
      Sequence::create({CallFunc::create([&] { ++calls; }), MoveTo::create(0, {9, 9})}));
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->position(), Vec2(9, 9));
}

TEST_F(SequenceTest, LastsTheSumAndEachActionStartsWhereTheLastEnded) {
  Node* node = addNode();
  Sequence* sequence = Sequence::create(
      {MoveTo::create(0.2, {100, 0}), MoveBy::create(0.2, {0, 50}), ScaleTo::create(0.4, 2)});
  // The parts end on frames 6, 12 and 24.
  EXPECT_DOUBLE_EQ(sequence->duration(), 0.8);
  node->runAction(sequence);
  stepFrames(6);
  EXPECT_EQ(node->position(), Vec2(100, 0));
  stepFrames(3);
  // The relative move starts from where MoveTo left the node: x stays 100 and y is half of 50.
  EXPECT_NEAR(node->positionY(), 25, 1e-3f);
  stepFrames(3);
  EXPECT_EQ(node->position(), Vec2(100, 50));
  // The scaling begins on this frame and has had no time yet.
  EXPECT_EQ(node->scale(), 1);
  stepFrames(11);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->scale(), 2);
}

TEST_F(SequenceTest, ActionsShorterThanAFrameArePassedInTheirEndStates) {
  Node* node = addNode();
  Vec2 seen;
  // One frame is about 0.033 s and the two short moves take 0.02 s together, so both end within
  // it. The callback stores the position because the last move goes on changing it in the same
  // step.
  node->runAction(Sequence::create({MoveTo::create(0.01, {10, 0}), MoveBy::create(0.01, {0, 10}),
                                    CallFunc::create([&] { seen = node->position(); }),
                                    MoveBy::create(0.1, {5, 0})}));
  stepFrames(1);
  EXPECT_EQ(seen, Vec2(10, 10));
}

// The two scalings share the progress equally, and the call, having no length, sits at 0.5 between
// them.
TEST_F(SequenceTest, ProgressMovingBothWaysPutsEachActionInItsStartOrEndState) {
  Node* node = addNode();
  int calls = 0;
  RefPtr<Sequence> sequence = Sequence::create(
      {ScaleTo::create(1, 2), CallFunc::create([&] { ++calls; }), ScaleTo::create(1, 3)});
  sequence->startWithTarget(node);
  // The first scaling is complete, the call has been passed and the second is halfway from 2 to 3.
  sequence->update(0.75);
  EXPECT_FLOAT_EQ(node->scale(), 2.5f);
  EXPECT_EQ(calls, 1);
  // Going back returns the second scaling to its start and puts the first at half. The call does
  // not fire when passed backwards.
  sequence->update(0.25);
  EXPECT_FLOAT_EQ(node->scale(), 1.5f);
  EXPECT_EQ(calls, 1);
  // Reaching the boundary from below fires the call again.
  sequence->update(0.5);
  EXPECT_EQ(node->scale(), 2);
  EXPECT_EQ(calls, 2);
  sequence->update(0);
  EXPECT_EQ(node->scale(), 1);
  // Jumps over the call in one update, which must still fire it, for the third time.
  sequence->update(1);
  EXPECT_EQ(node->scale(), 3);
  EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, StoppedBeforeItsCallNeverCalls) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({DelayTime::create(0.4), CallFunc::create([&] { ++calls; })}));
  stepFrames(5);
  node->stopAllActions();
  stepFrames(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(SequenceTest, NodeRemovedWithCleanupStopsItsSequence) {
  Node* node = addNode();
  RefPtr<Node> keep = node;
  int calls = 0;
  node->runAction(Sequence::create({DelayTime::create(0.4), CallFunc::create([&] { ++calls; })}));
  stepFrames(5);
  node->removeFromParent();
  // Removal drops the actions at once, without waiting for a step.
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  stepFrames(20);
  EXPECT_EQ(calls, 0);
}

// By default RemoveSelf also ends the node's actions, so the call after it is lost, in contrast to
// create(false). The test holds no reference to the node and therefore asks the scene whether it
// is gone.
TEST_F(SequenceTest, RemoveSelfEndsTheRestOfTheSequence) {
  Node* node = addNode();
  Scene* scene = runScene();
  int calls = 0;
  node->runAction(Sequence::create(
      {DelayTime::create(0.1), RemoveSelf::create(), CallFunc::create([&] { ++calls; })}));
  stepFrames(3);
  EXPECT_EQ(scene->childrenCount(), 0u);
  stepFrames(3);
  EXPECT_EQ(calls, 0);
}

// The node, and with it the running sequence, may lose its last outside reference in the middle of
// the first call. The sequence has to survive until that call returns and then see that it was
// stopped.
TEST_F(SequenceTest, CallThatRemovesItsNodeEndsTheSequenceSafely) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({CallFunc::create([node] { node->removeFromParent(); }),
                                    CallFunc::create([&] { ++calls; })}));
  stepFrames(2);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
