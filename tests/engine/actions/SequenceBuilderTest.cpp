/*
 * Builds scripts from waits, calls, actions on the script's own node and actions started on
 * another node, then steps them at 30 frames a second. The tests check the order and frames of the
 * steps, and that an action for another node is made only when its step comes up, while that node
 * still exists.
 */
#include "engine/actions/SequenceBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using SequenceBuilderTest = ActionTestFixture;

// The wait ends on frame 15, where "greet" is called and the other node's move starts. The
// script's own move takes 6 more frames, so "done" comes on frame 21, long before the other move
// ends.
TEST_F(SequenceBuilderTest, StepsPlayInTheirOrderOnTheFramesTheirWaitsName) {
  Node* node = addNode();
  Node* other = addNode();
  std::vector<std::string> steps;
  node->runAction(SequenceBuilder()
                      .wait(0.5)
                      .call([&] { steps.push_back("greet"); })
                      .run(other,
                           [] {
                             // A function is passed here rather than an action, so the action is
                             // made when the script gets here.
                             return MoveTo::create(1, {30, 0});
                           })
                      .then(MoveBy::create(0.2, {0, 6}))
                      .call([&] { steps.push_back("done"); })
                      .build());
  stepFrames(14);
  EXPECT_TRUE(steps.empty());
  stepFrames(1);
  EXPECT_EQ(steps, std::vector<std::string>{"greet"});
  // The other node's move runs beside the script; the script waits only for its own action.
  stepFrames(6);
  EXPECT_EQ(steps, (std::vector<std::string>{"greet", "done"}));
  EXPECT_EQ(node->position(), Vec2(0, 6));
  EXPECT_LT(other->positionX(), 30);
  stepFrames(30);
  EXPECT_EQ(other->position(), Vec2(30, 0));
}

TEST_F(SequenceBuilderTest, ARunOnANodeThatIsGoneIsSkipped) {
  Node* node = addNode();
  Node* other = addNode();
  int made = 0;
  node->runAction(SequenceBuilder()
                      .wait(0.1)
                      .run(other,
                           [&] {
                             ++made;
                             return MoveTo::create(1, {30, 0});
                           })
                      .build());
  // Removed before the first frame, while the script still waits. The script has to notice that
  // the node is gone before it calls the function.
  other->removeFromParent();
  stepFrames(10);
  EXPECT_EQ(made, 0);
}

TEST_F(SequenceBuilderTest, ForeverRepeatsTheScriptWithAFreshActionEachTimeRound) {
  Node* node = addNode();
  Node* other = addNode();
  int made = 0;
  node->runAction(SequenceBuilder()
                      .run(other,
                           [&] {
                             ++made;
                             return MoveBy::create(0.5, {1, 0});
                           })
                      .wait(1)
                      .forever());
  // Rounds begin at the start and after 1 s and 2 s, so three actions are made within 70 frames.
  // Each lasts 15 frames, which leaves only the third one running.
  stepFrames(70);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(other->numberOfRunningActions(), 1u);
}

}  // namespace
}  // namespace engine
