/*
 * Formats printf-style messages and hands them to one process-wide sink, or to standard error when
 * none is installed. A single mutex covers both the sink pointer and the write, so replacing a
 * sink waits for a line in progress. Recorders chain themselves in front of the sink they found,
 * and so must be destroyed in reverse order of creation.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

class StandardErrorSink : public LogSink {
 public:
  void write(LogPriority priority, const std::string& tag, const std::string& text) override {
    // Indexed by the priority's value, so the letters must follow the order of LogPriority.
    static const char* const kLetters = "VDIWE";
    std::fprintf(stderr, "%c/%s: %s\n", kLetters[static_cast<int>(priority)], tag.c_str(),
                 text.c_str());
  }
};

StandardErrorSink& defaultSink() {
  static StandardErrorSink sink;
  return sink;
}

LogSink* currentSink = nullptr;
// Worker threads (network, audio, Java) log too; sinks see one line at a time.
std::mutex sinkMutex;

LogSink* activeSink() {
  return currentSink ? currentSink : &defaultSink();
}

}  // namespace

void setLogSink(LogSink* sink) {
  // Once this returns, no other thread is still writing to the sink it replaces.
  std::lock_guard lock(sinkMutex);
  currentSink = sink;
}

void logMessage(LogPriority priority, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up an argument list, so it gets a copy and the original is left for
  // the real one.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // The extra byte is for the terminator, which lands on the string's own.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  std::lock_guard lock(sinkMutex);
  activeSink()->write(priority, tag, text);
}

LogRecorder::LogRecorder() : previous_(currentSink) {
  setLogSink(this);
}

LogRecorder::~LogRecorder() {
  setLogSink(previous_);
}

// Runs with sinkMutex already held by logMessage. The mutex is not recursive, so neither this nor
// a forwarded sink may log or take it again.
void LogRecorder::write(LogPriority priority, const std::string& tag, const std::string& text) {
  lines_.push_back({priority, tag, text});
  if (previous_) previous_->write(priority, tag, text);
}

std::vector<LogLine> LogRecorder::lines() const {
  std::lock_guard lock(sinkMutex);
  return lines_;
}

void LogRecorder::clear() {
  std::lock_guard lock(sinkMutex);
  lines_.clear();
}

bool LogRecorder::contains(const std::string& text) const {
  std::lock_guard lock(sinkMutex);
  for (const LogLine& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
