#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

// Where log lines go: stderr on the desktop, the system log on Android, a recorder in tests.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(LogPriority priority, const std::string& tag, const std::string& text) = 0;
};

// Installs a sink for the whole process; null restores the default one (stderr).
void setLogSink(LogSink* sink);
void logMessage(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

struct LogLine {
  LogPriority priority;
  std::string tag;
  std::string text;
};

// Keeps every line written while it is alive and forwards it to the previous sink, so the
// lines still show up where they would have.
class LogRecorder : public LogSink {
 public:
  LogRecorder();
  ~LogRecorder() override;
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  void write(LogPriority priority, const std::string& tag, const std::string& text) override;
  // Copies: other threads may be logging meanwhile.
  std::vector<LogLine> lines() const;
  bool contains(const std::string& text) const;
  void clear();

 private:
  LogSink* previous_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
