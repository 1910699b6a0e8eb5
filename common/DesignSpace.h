#pragma once

#include "engine/base/Vec2.h"

// Every position in the game is in this portrait design space, origin bottom left; the view
// stretches it onto the screen.
inline constexpr engine::Size kDesignSize{640, 960};
