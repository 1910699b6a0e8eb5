/*
 * Queues callbacks until run is called, or calls them directly while the run-at-once flag is set.
 */
#include "engine/base/FrameEndWork.h"

namespace engine {

FrameEndWork& FrameEndWork::instance() {
  static FrameEndWork work;
  return work;
}

void FrameEndWork::add(std::function<void()> work) {
  if (runAtOnce_) {
    work();
    return;
  }
  work_.push_back(std::move(work));
}

void FrameEndWork::run() {
  std::vector<std::function<void()>> work;
  // Emptying the member first lets an item call add without invalidating the loop.
  work.swap(work_);
  for (auto& item : work) item();
}

}  // namespace engine
