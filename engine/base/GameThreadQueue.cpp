#include "engine/base/GameThreadQueue.h"

namespace engine {

GameThreadQueue& GameThreadQueue::instance() {
  static GameThreadQueue queue;
  return queue;
}

void GameThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  work_.push_back(std::move(work));
}

void GameThreadQueue::drain() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(work_);
  }
  for (auto& item : due) item();
}

void GameThreadQueue::clear() {
  // Released outside the lock: what the work captured may post again as it goes.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(work_);
  }
}

}  // namespace engine
