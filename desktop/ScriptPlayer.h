#pragma once

#include <cstddef>
#include <vector>

#include "desktop/ReplayScript.h"

namespace runner {

class TraceWriter;

// Plays a replay script into the scene manager, a command at a time, each of its frames just
// before that frame runs (as the window's own input would arrive). Touches use one finger.
class ScriptPlayer {
 public:
  // The trace (may be null) also receives the shots and the store reports.
  ScriptPlayer(std::vector<ScriptCommand> commands, TraceWriter* trace);

  // Feeds what comes before the next frame.
  void beforeFrame();
  // True once every command has had its frames (or quit ran).
  bool isFinished() const { return next_ >= commands_.size(); }

 private:
  // Does the part of the command that belongs to its step-th frame.
  void perform(const ScriptCommand& command, size_t step);
  void reportStore();
  void shoot(const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;
  TraceWriter* trace_;
  size_t next_ = 0;
  size_t step_ = 0;
};

}  // namespace runner
