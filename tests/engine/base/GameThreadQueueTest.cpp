/*
 * Checks that the game thread queue runs posted work in posting order, one batch per drain, and
 * that clearing it destroys pending closures without running them.
 */
#include "engine/base/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

class GameThreadQueueTest : public ::testing::Test {
 protected:
  // The queue is shared by the whole process, so leftover work would otherwise run in the next
  // test.
  void TearDown() override { queue.clear(); }
  GameThreadQueue& queue = GameThreadQueue::instance();
};

TEST_F(GameThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
  std::vector<int> ran;
  queue.post([&] {
    ran.push_back(1);
    queue.post([&] { ran.push_back(3); });
  });
  queue.post([&] { ran.push_back(2); });
  queue.drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  queue.drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(GameThreadQueueTest, ClearedWorkNeverRunsAndWhatItHeldIsReleased) {
  auto held = std::make_shared<int>(0);
  bool ran = false;
  queue.post([&ran, held] { ran = true; });
  queue.clear();
  queue.drain();
  EXPECT_FALSE(ran);
  // The local pointer is the sole owner left, so the captured copy was destroyed with its closure.
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace engine
