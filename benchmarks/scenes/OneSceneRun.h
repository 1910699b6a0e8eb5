#pragma once

#include <optional>
#include <string>

#include "SceneRow.h"

namespace bench {

// Runs the scene of that class name headless from its creation for that many stepped frames,
// through the desktop runner as a QA run would (no promotion server, a fresh writable
// folder); nothing when the scene was never shown.
std::optional<SceneRow> runOneScene(const std::string& name, int frames);

}  // namespace bench
