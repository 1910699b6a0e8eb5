#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {

class View;

// The view the game draws in, as the platform it runs on provides it, so that launch code
// names no platform. The scene manager's view; when it has none yet, the platform's is made
// and set first: the phone's surface when a GL ES context is current on this thread,
// otherwise a desktop window (offscreen when headless or when no display opens). Null, after
// a log line, when none can be made.
View* platformView(const std::string& name, Size framePixels, bool headless);

}  // namespace engine
