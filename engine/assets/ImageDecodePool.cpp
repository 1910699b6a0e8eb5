/*
 * Queues pictures for worker threads, which sleep until there is work or the pool stops. One mutex
 * guards the queue and the stop flag; it is released before decoding, so that workers decode side
 * by side.
 */
#include "engine/assets/ImageDecodePool.h"

#include <algorithm>

namespace engine {

namespace {
// The game thread decodes too when it waits; a phone has few cores to spare.
constexpr unsigned kMostWorkers = 3;
}  // namespace

ImageDecodePool& ImageDecodePool::instance() {
  // Leaves one core to the game thread: 3 cores give 2 workers, 8 give 3, and an unknown count,
  // reported as 0, gives 1.
  static ImageDecodePool pool(
      std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1);
  return pool;
}

ImageDecodePool::ImageDecodePool(unsigned workers) {
  for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

ImageDecodePool::~ImageDecodePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<PendingImage> ImageDecodePool::decode(const std::string& path) {
  auto pending = std::make_shared<PendingImage>(path);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(pending);
  }
  wake_.notify_one();
  return pending;
}

void ImageDecodePool::work() {
  for (;;) {
    std::shared_ptr<PendingImage> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping comes before queued pictures, which are then left undecoded.
      if (stopping_) return;
      next = queue_.front().lock();
      queue_.pop_front();
    }
    if (next) next->decodeUnlessClaimed();
  }
}

}  // namespace engine
