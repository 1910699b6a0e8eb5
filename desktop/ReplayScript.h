#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace runner {

// One command of a replay script. Points are design points.
struct ScriptCommand {
  enum class Kind { Wait, Tap, Down, Move, Up, Drag, KeyBack, Shot, Store, Platform, Quit };

  Kind kind = Kind::Wait;
  int line = 0;
  // tap, down, move, up; where a drag starts.
  engine::Vec2 point;
  // Where a drag ends.
  engine::Vec2 end;
  // How long a wait or a drag lasts.
  double seconds = 0;
  // The file of a shot, as written; the message of a platform line.
  std::string path;
};

// A QA replay: the commands of a script file, checked line by line before anything runs.
class ReplayScript {
 public:
  static constexpr double kDefaultDragSeconds = 0.3;

  // False when a line is bad, with "line N: what is wrong" in error. "include FILE" reads
  // FILE's commands in its place, FILE being relative to the folder and inside it.
  bool parse(const std::string& text, std::string& error, const std::filesystem::path& folder = {});
  // As parse, with the file's name first ("x.txt: line 3: ..."), its includes relative to its
  // folder; false when unreadable.
  bool load(const std::string& path, std::string& error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  // The files being read, outermost first, so that one including itself is caught.
  bool read(const std::string& text, const std::filesystem::path& folder,
            std::vector<std::filesystem::path>& reading, std::string& error);
  bool readFile(const std::filesystem::path& path, std::vector<std::filesystem::path>& reading,
                std::string& error);
  // Reads the file an include line names; what is wrong, empty when it was read.
  std::string include(const std::vector<std::string>& words, const std::filesystem::path& folder,
                      std::vector<std::filesystem::path>& reading);

  std::vector<ScriptCommand> commands_;
};

}  // namespace runner
