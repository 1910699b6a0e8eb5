/*
 * Builds a longer replay as text, everything before the begin mark once and then the marked
 * stretch repeated, and parses it as one script. With 3 rounds, a launch L and a round R become L
 * R R R.
 */
#include "RoundScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bench {

namespace {
constexpr const char* kRoundBegins = "# soak: a round begins\n";
constexpr const char* kRoundEnds = "# soak: the round ends\n";
}  // namespace

bool roundScript(const std::string& path, int rounds, std::vector<runner::ScriptCommand>& commands,
                 std::string& error) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream read;
  read << file.rdbuf();
  // Copying through the buffer leaves the file's own flags alone, so this catches a failed open;
  // an empty file fails at the marks instead.
  if (!file) {
    error = path + ": cannot read the replay";
    return false;
  }
  const std::string text = read.str();
  const size_t begins = text.find(kRoundBegins);
  // Searched from the begin mark on, so an end mark ahead of it is not taken and the round's
  // length cannot go negative.
  const size_t ends = text.find(kRoundEnds, begins == std::string::npos ? 0 : begins);
  if (begins == std::string::npos || ends == std::string::npos) {
    error = path + ": no round marked by '# soak: a round begins' and '# soak: the round ends'";
    return false;
  }
  // What follows the round (the settings printed, the quit) is left out.
  std::string played = text.substr(0, begins);
  const std::string round = text.substr(begins, ends - begins);
  for (int i = 0; i < rounds; ++i) played += round;
  runner::ReplayScript script;
  if (!script.parse(played, error, std::filesystem::path(path).parent_path())) {
    error = path + " in rounds: " + error;
    return false;
  }
  // The caller's list is touched only once the parse has succeeded.
  commands.clear();
  for (const runner::ScriptCommand& command : script.commands())
    if (command.kind != runner::ScriptCommand::Kind::Store) commands.push_back(command);
  return true;
}

}  // namespace bench
