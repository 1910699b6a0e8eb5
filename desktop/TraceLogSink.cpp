/*
 * Prints log lines to stderr and turns them into trace events. The constructor remembers the
 * thread it runs on as the game thread, so the sink must be created there; write traces directly
 * on that thread and posts to the game thread queue from others.
 */
#include "desktop/TraceLogSink.h"

#include <cstdio>

#include "engine/base/GameThreadQueue.h"
#include "engine/services/ServiceTrace.h"

namespace runner {

namespace {

const char* levelName(engine::LogPriority priority) {
  // Indexed by the priority's value, as are the letters "VDIWE" in write, so both must follow the
  // enum's order.
  static const char* const kNames[] = {"verbose", "debug", "info", "warn", "error"};
  return kNames[static_cast<int>(priority)];
}

void traceLine(engine::LogPriority priority, const std::string& tag, const std::string& text) {
  engine::traceEvent("log",
                     {{"level", std::string(levelName(priority))}, {"tag", tag}, {"text", text}});
}

}  // namespace

TraceLogSink::TraceLogSink(bool verbose)
    : gameThread_(std::this_thread::get_id()), verbose_(verbose) {
  engine::setLogSink(this);
}

TraceLogSink::~TraceLogSink() {
  engine::setLogSink(nullptr);
}

void TraceLogSink::write(engine::LogPriority priority, const std::string& tag,
                         const std::string& text) {
  if (verbose_ || priority >= engine::LogPriority::Info)
    std::fprintf(stderr, "%c/%s: %s\n", "VDIWE"[static_cast<int>(priority)], tag.c_str(),
                 text.c_str());
  if (std::this_thread::get_id() == gameThread_) {
    traceLine(priority, tag, text);
    return;
  }
  // The strings are captured by copy and the sink is not captured, so a queued line can still be
  // traced after the sink is gone.
  engine::GameThreadQueue::instance().post(
      [priority, tag, text] { traceLine(priority, tag, text); });
}

}  // namespace runner
