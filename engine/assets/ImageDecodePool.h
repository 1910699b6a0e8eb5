#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PendingImage.h"

namespace engine {

// A few worker threads that decode picture files while the game thread goes on building the
// scene; the textures take the pixels when they are first drawn. Workers only decode: every
// GL call and every node stays on the game thread.
class ImageDecodePool {
 public:
  static ImageDecodePool& instance();

  explicit ImageDecodePool(unsigned workers);
  ~ImageDecodePool();
  ImageDecodePool(const ImageDecodePool&) = delete;
  ImageDecodePool& operator=(const ImageDecodePool&) = delete;

  std::shared_ptr<PendingImage> decode(const std::string& path);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  // Not owned: a picture whose texture has gone before its turn is never decoded.
  std::deque<std::weak_ptr<PendingImage>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
