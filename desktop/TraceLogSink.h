#pragma once

#include <thread>

#include "engine/base/Log.h"

namespace runner {

// The runner's log: every line goes into the trace as a "log" event, and to stderr from info
// up (every line when verbose). Lines written on other threads (network, audio) reach the
// trace at the start of the next frame, since the trace belongs to the game-loop thread.
// Installed while it lives.
class TraceLogSink : public engine::LogSink {
 public:
  explicit TraceLogSink(bool verbose);
  ~TraceLogSink() override;
  TraceLogSink(const TraceLogSink&) = delete;
  TraceLogSink& operator=(const TraceLogSink&) = delete;

  void write(engine::LogPriority priority, const std::string& tag,
             const std::string& text) override;

 private:
  std::thread::id gameThread_;
  bool verbose_;
};

}  // namespace runner
