/*
 * Checks the timing and bookkeeping of running actions: when a newly started one takes its first
 * step, whether rounding builds up over a long repeat, and what removal releases. The first two
 * tests run actions through nodes in a stepped scene; the last uses an ActionManager of its own
 * and steps nothing.
 */
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using ActionManagerTest = ActionTestFixture;

TEST_F(ActionManagerTest, AnActionStartedDuringAStepWaitsForTheNextFrameOnAnyNode) {
  Node* busy = addNode();
  Node* idle = addNode();
  // Gives this node an action that is already running, while idle has none besides its sequence.
  // Both must behave alike.
  busy->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
  auto& manager = SceneManager::instance();
  std::vector<uint64_t> fired;
  const auto startDelayOn = [&](Node* node) {
    // The node is captured by value because it is a parameter of the outer lambda, which has
    // returned by the time the callback runs.
    return CallFunc::create([&, node] {
      node->runAction(Sequence::create({DelayTime::create(0.4f), CallFunc::create([&] {
                                          fired.push_back(manager.frameCount());
                                        })}));
    });
  };
  busy->runAction(Sequence::create({DelayTime::create(0.1f), startDelayOn(busy)}));
  idle->runAction(Sequence::create({DelayTime::create(0.1f), startDelayOn(idle)}));
  stepFrames(20);
  // Started on frame 3, both delays end 12 frames later.
  EXPECT_EQ(fired, (std::vector<uint64_t>{15, 15}));
}

TEST_F(ActionManagerTest, ALongRepeatOfAFloatDurationEndsOnItsNominalFrame) {
  Node* node = addNode();
  int passes = 0;
  bool done = false;
  node->runAction(Sequence::create(
      {Repeat::create(
           Sequence::create({DelayTime::create(0.3f), CallFunc::create([&] { ++passes; })}), 2000),
       CallFunc::create([&] { done = true; })}));
  // 2000 passes of 0.3 s are 600 s, or 18000 frames. As a float, 0.3 is about 1.2e-8 too large,
  // which adds up to some 2.4e-5 s over the run, enough to slip to frame 18001 if it were not
  // absorbed.
  stepFrames(18000 - 1);
  EXPECT_FALSE(done);
  stepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(passes, 2000);
}

// The scene manager's reset goes through every target at once; each one's removal used to
// compact the list under the loop.
TEST_F(ActionManagerTest, RemovingAllActionsStopsEveryTargetAndLetsEachGo) {
  ActionManager manager;
  // These references keep the nodes alive after the manager lets go, so their counts can still be
  // read.
  std::vector<RefPtr<Node>> targets;
  for (int i = 0; i < 5; ++i) {
    targets.emplace_back(addNode());
    manager.addAction(RepeatForever::create(MoveBy::create(1, {1, 0})), targets.back().get(),
                      false);
  }
  // Counted after the adding is done, so the manager's own reference is included; removal must
  // give back exactly that one.
  std::vector<unsigned> held;
  for (const RefPtr<Node>& target : targets) held.push_back(target->referenceCount());
  manager.removeAllActions();
  for (size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(manager.numberOfRunningActionsInTarget(targets[i].get()), 0u) << i;
    EXPECT_EQ(targets[i]->referenceCount(), held[i] - 1) << i;
  }
}

}  // namespace
}  // namespace engine
