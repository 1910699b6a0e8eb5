/*
 * Turns script text into a flat list of commands. load() and parse() both end in read(), which
 * goes line by line: an include line goes through include() and readFile() back into read(), and
 * other lines are checked by readCommand() and appended to commands_. The included commands thus
 * land where the include stands. The first fault stops everything, and its text gains a file and
 * line prefix at each level on the way out.
 */
#include "desktop/ReplayScript.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "desktop/NumberText.h"

namespace runner {

namespace {

// The trailing space is part of the match, and its length also carries the search for the message
// past the separator.
const std::string kPlatformWord = "platform ";
const std::string kIncludeWord = "include";

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

// Reads the words after the command as numbers; false when one is not a number.
bool readNumbers(const std::vector<std::string>& words, std::vector<double>& numbers) {
  // Word 0 is the command itself.
  for (size_t i = 1; i < words.size(); ++i) {
    double value = 0;
    if (!parseDecimal(words[i], value)) return false;
    numbers.push_back(value);
  }
  return true;
}

// A relative path that leads out of the folder it is relative to.
bool climbsOut(const std::filesystem::path& name) {
  // Absolute paths pass here, so a shot may name one, while include() refuses them by its own
  // test.
  if (name.is_absolute()) return false;
  const std::filesystem::path normal = name.lexically_normal();
  // After normalising, a climb can only show at the front: "a/../b" becomes "b" and stays inside,
  // "a/../../b" becomes "../b" and leaves.
  return !normal.empty() && *normal.begin() == "..";
}

// The same file however it is named, so that an include coming back to it is seen.
std::filesystem::path identity(const std::filesystem::path& path) {
  std::error_code error;
  // Resolves symbolic links and accepts a path whose last parts do not exist; if that fails, the
  // absolute path without dots has to do.
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::absolute(path).lexically_normal() : canonical;
}

// The whole file; false when it cannot be read to its end (missing, a folder, a read error).
bool readWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[4096];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  // fread() returns 0 both at the end and on an error, and only ferror() tells them apart.
  const bool complete = !std::ferror(file);
  std::fclose(file);
  return complete;
}

// Fills the command from its words; returns what is wrong, empty when the line is good.
std::string readCommand(const std::vector<std::string>& words, ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  struct Shape {
    Kind kind;
    const char* usage;
  };
  static const std::map<std::string, Shape> kShapes = {
      {"wait", {Kind::Wait, "wait S"}},
      {"tap", {Kind::Tap, "tap X Y"}},
      {"down", {Kind::Down, "down X Y"}},
      {"move", {Kind::Move, "move X Y"}},
      {"up", {Kind::Up, "up X Y"}},
      {"drag", {Kind::Drag, "drag X1 Y1 X2 Y2 [S]"}},
      {"key", {Kind::KeyBack, "key back"}},
      {"shot", {Kind::Shot, "shot FILE.png"}},
      {"store", {Kind::Store, "store"}},
      {"quit", {Kind::Quit, "quit"}},
      {"platform", {Kind::Platform, "platform JSON"}},
  };
  // words must hold at least one entry; read() skips blank lines before calling.
  const auto shape = kShapes.find(words[0]);
  if (shape == kShapes.end()) return "unknown command '" + words[0] + "'";
  command.kind = shape->second.kind;
  const std::string usage = std::string("expected '") + shape->second.usage + "'";
  const size_t arguments = words.size() - 1;
  std::vector<double> numbers;
  switch (command.kind) {
    case Kind::Wait:
      // The count is tested first, so numbers[0] is read only when it exists. The cases below rely
      // on the same order.
      if (arguments != 1 || !readNumbers(words, numbers) || numbers[0] < 0) return usage;
      command.seconds = numbers[0];
      return {};
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      if (arguments != 2 || !readNumbers(words, numbers)) return usage;
      command.point = engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
      return {};
    case Kind::Drag:
      if ((arguments != 4 && arguments != 5) || !readNumbers(words, numbers)) return usage;
      command.point = engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
      command.end = engine::Vec2(static_cast<float>(numbers[2]), static_cast<float>(numbers[3]));
      // The duration is optional: four numbers give the default, a fifth replaces it, and a
      // negative one is refused on the next line.
      command.seconds = arguments == 5 ? numbers[4] : ReplayScript::kDefaultDragSeconds;
      return command.seconds < 0 ? usage : std::string();
    case Kind::KeyBack:
      return arguments == 1 && words[1] == "back" ? std::string() : usage;
    case Kind::Shot:
      if (arguments != 1) return usage;
      command.path = words[1];
      // A relative shot lands in the writable folder, and must stay there.
      if (climbsOut(command.path)) return "shot " + command.path + " leaves the writable folder";
      return {};
    case Kind::Platform:
      // The message is the rest of the line, filled in by the caller.
      return arguments > 0 ? std::string() : usage;
    case Kind::Store:
    case Kind::Quit:
      return arguments == 0 ? std::string() : usage;
  }
  return usage;
}

}  // namespace

bool ReplayScript::parse(const std::string& text, std::string& error,
                         const std::filesystem::path& folder) {
  // A second call starts over. After a failure the commands read before the fault remain, so the
  // list is to be used only when the result is true.
  commands_.clear();
  std::vector<std::filesystem::path> reading;
  return read(text, folder, reading, error);
}

bool ReplayScript::load(const std::string& path, std::string& error) {
  commands_.clear();
  std::vector<std::filesystem::path> reading;
  return readFile(path, reading, error);
}

bool ReplayScript::readFile(const std::filesystem::path& path,
                            std::vector<std::filesystem::path>& reading, std::string& error) {
  std::string text;
  if (!readWholeFile(path.string(), text)) {
    error = path.string() + ": cannot read the script";
    return false;
  }
  // Holds the chain of files now being read, not every file seen. Because the entry is removed
  // afterwards, a file may be included twice in a row, and only an include back into its own chain
  // is refused.
  reading.push_back(identity(path));
  const bool good = read(text, path.parent_path(), reading, error);
  reading.pop_back();
  if (!good) error = path.string() + ": " + error;
  return good;
}

std::string ReplayScript::include(const std::vector<std::string>& words,
                                  const std::filesystem::path& folder,
                                  std::vector<std::filesystem::path>& reading) {
  if (words.size() != 2) return "expected 'include FILE'";
  const std::filesystem::path name(words[1]);
  if (name.is_absolute() || climbsOut(name))
    return "include " + words[1] + " leaves the script's folder";
  // Checked before the file is opened; without it, two files including each other would recurse
  // without end.
  if (std::find(reading.begin(), reading.end(), identity(folder / name)) != reading.end())
    return "include " + words[1] + " comes back to a file that includes it";
  std::string fault;
  // The result can be ignored, because fault is filled exactly when reading fails.
  readFile(folder / name, reading, fault);
  return fault;
}

bool ReplayScript::read(const std::string& text, const std::filesystem::path& folder,
                        std::vector<std::filesystem::path>& reading, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string where = "line " + std::to_string(number) + ": ";
    // A message's text may hold '#'.
    const size_t first = line.find_first_not_of(" \t");
    const bool message =
        first != std::string::npos && line.compare(first, kPlatformWord.size(), kPlatformWord) == 0;
    // Elsewhere '#' starts a comment: "tap 1 2 # go" is cut to "tap 1 2 ", and a line with nothing
    // but a comment yields no words and is skipped.
    const size_t comment = message ? std::string::npos : line.find('#');
    if (comment != std::string::npos) line.erase(comment);
    const std::vector<std::string> words = splitWords(line);
    if (words.empty()) continue;
    if (words[0] == kIncludeWord) {
      const std::string fault = include(words, folder, reading);
      if (fault.empty()) continue;
      error = where + fault;
      return false;
    }
    ScriptCommand command;
    // Counted within the file being read, so commands from an included file carry that file's own
    // line numbers.
    command.line = number;
    const std::string fault = readCommand(words, command);
    if (!fault.empty()) {
      error = where + fault;
      return false;
    }
    if (command.kind == ScriptCommand::Kind::Platform) {
      // Taken from the line and not from the words, so spaces inside the JSON survive. With two
      // leading blanks first is 2 and the search starts at 11, just after "platform ".
      // readCommand() has made sure that some text follows, so a start is found.
      command.path = line.substr(line.find_first_not_of(" \t", first + kPlatformWord.size()));
    }
    commands_.push_back(std::move(command));
  }
  return true;
}

}  // namespace runner
