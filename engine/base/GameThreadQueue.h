#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Where results from other threads (transfer outcomes, log lines of the audio thread) wait
// for the game-loop thread, which runs them at a known point of its frame: the scene manager
// drains the queue at the start of each one. One per process.
class GameThreadQueue {
 public:
  static GameThreadQueue& instance();

  // Any thread.
  void post(std::function<void()> work);
  // Game-loop thread: runs, in order, the work posted before the call; work posted while it
  // runs waits for the next drain.
  void drain();
  // Drops what waits without running it (tests, shutdown).
  void clear();

 private:
  GameThreadQueue() = default;

  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace engine
