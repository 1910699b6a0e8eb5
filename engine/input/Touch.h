#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// One finger, in design points.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
