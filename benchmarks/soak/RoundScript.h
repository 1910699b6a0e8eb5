#pragma once

#include <string>
#include <vector>

#include "desktop/ReplayScript.h"

namespace bench {

// The whole game's replay with its rounds played again: the launch, then the part between the
// marks "# soak: a round begins" and "# soak: the round ends" (main menu to main menu) that
// many times, without the settings the steps' replays print (they would break up the table).
// False, with the reason in error, when the file cannot be read, has no marks or has a bad
// line.
bool roundScript(const std::string& path, int rounds, std::vector<runner::ScriptCommand>& commands,
                 std::string& error);

}  // namespace bench
