/*
 * Checks when node callbacks fire, by counting calls or noting frame numbers while the fixture
 * steps frames of 1/30 s.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, TimersFireOnTheirFrames) {
  Node* node = Node::create();
  runScene()->addChild(node);
  std::vector<uint64_t> onceFrames, repeatFrames;
  auto& manager = SceneManager::instance();
  node->scheduleOnce([&](float) { onceFrames.push_back(manager.frameCount()); }, 0.4f, "once");
  node->schedule([&](float) { repeatFrames.push_back(manager.frameCount()); }, 0.5f, "every");
  // 0.4 s is 12 frames and 0.5 s is 15. Stepping 46 reaches the third repeat at 45, and would show
  // a second call of the one-shot at 24.
  stepFrames(46);
  EXPECT_EQ(onceFrames, (std::vector<uint64_t>{12}));
  EXPECT_EQ(repeatFrames, (std::vector<uint64_t>{15, 30, 45}));
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfAndScheduleAnother) {
  Node* node = Node::create();
  runScene()->addChild(node);
  int first = 0, second = 0;
  node->schedule(
      [&](float) {
        ++first;
        // This removes the callback that is running. Its captures are used again on the next line,
        // so the scheduler must keep it alive until it returns.
        node->unschedule("first");
        node->schedule([&](float) { ++second; }, 0, "second");
      },
      0, "first");
  stepFrames(4);
  EXPECT_EQ(first, 1);
  // The new callback first fires in the frame after it was scheduled: 2, 3 and 4.
  EXPECT_EQ(second, 3);
}

TEST_F(SchedulerTest, CallbacksOfANodeThatIsNotRunningWaitForItsEntry) {
  RefPtr<Node> node = Node::create();
  int fired = 0;
  node->schedule([&](float) { ++fired; }, 0, "tick");
  stepFrames(2);
  EXPECT_EQ(fired, 0);
  runScene()->addChild(node.get());
  stepFrames(2);
  // The two frames spent outside a scene are not made up for, or this would be 4.
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace engine
