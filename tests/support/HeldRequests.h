#pragma once

#include <atomic>

namespace engine {

// Requests that local test servers hold unanswered on purpose, over every server of the
// process: no answer will come to them until their server lets go.
inline std::atomic<int>& heldRequests() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace engine
