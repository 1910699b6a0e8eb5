#pragma once

#include <atomic>
#include <future>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A picture file being decoded off the game thread. Whoever comes first decodes it: a worker,
// or the game thread when it needs the pixels before any worker has begun.
class PendingImage {
 public:
  explicit PendingImage(std::string path);

  // Decodes unless someone has begun already.
  void decodeUnlessClaimed();
  // Once: the pixels, waiting for a worker that has begun or decoding here.
  DecodedImage take();

 private:
  std::string path_;
  std::atomic<bool> claimed_{false};
  std::promise<DecodedImage> promise_;
  std::future<DecodedImage> result_;
};

}  // namespace engine
