#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/SceneManager.h"
#include "engine/services/CurlWorker.h"
#include "support/HeldRequests.h"

namespace engine {

enum class HeldAnswers { Skipped, Awaited };

// Blocks until every transfer under way has its outcome in the game-thread queue, so that the
// next frame stepped is the one that sees it, however loaded the machine. Requests that a
// test server holds are skipped, unless awaited: then their own stall bound ends them. The
// cap is a safety net, not a timing check.
inline void waitUntilAnswersQueued(HeldAnswers held = HeldAnswers::Skipped,
                                   std::chrono::seconds cap = std::chrono::seconds(30)) {
  const auto giveUp = std::chrono::steady_clock::now() + cap;
  auto answersToCome = [held] {
    const std::size_t skipped =
        held == HeldAnswers::Skipped ? static_cast<std::size_t>(heldRequests().load()) : 0;
    return CurlWorker::transfersUnderWay() > skipped;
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
