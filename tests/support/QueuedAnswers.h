#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/SceneManager.h"
#include "engine/services/CurlWorker.h"
#include "support/HeldRequests.h"

namespace engine {

// Blocks until every transfer under way has its outcome in the game-thread queue, so that the
// next frame stepped is the one that sees it, however loaded the machine. Requests that a
// test server holds on purpose are not waited for. The cap is a safety net, not a timing
// check.
inline void waitUntilAnswersQueued(std::chrono::seconds cap = std::chrono::seconds(30)) {
  const auto giveUp = std::chrono::steady_clock::now() + cap;
  auto answersToCome = [] {
    return CurlWorker::transfersUnderWay() > static_cast<std::size_t>(heldRequests().load());
  };
  while (answersToCome() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// Steps frames on the stepped clock until done() holds, each once the answers due are queued.
// Between frames it pauses a millisecond for what the transfer worker does outside frames
// (a file it writes); it gives up after a generous wall-clock cap, a safety net, not a timing
// check. Returns the number of frames stepped.
inline int stepFramesUntil(const std::function<bool()>& done, double frameSeconds,
                           std::chrono::seconds cap = std::chrono::seconds(30)) {
  const auto giveUp = std::chrono::steady_clock::now() + cap;
  int frames = 0;
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    if (frames > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    waitUntilAnswersQueued();
    SceneManager::instance().stepFrame(frameSeconds);
    ++frames;
  }
  return frames;
}

}  // namespace engine
