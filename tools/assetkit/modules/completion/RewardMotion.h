#pragma once

#include <string>

#include "formats/SceneNode.h"
#include "formats/SceneTimeline.h"

// Motions shared by the level-up popup and the completion books. Each adds a sprite to the
// root, hidden at frame 0, and its keys from the given start frame.
namespace completion {

struct Placement {
  std::string name;
  std::string picture;
  double x, y;
  int start;
};

// Pops from nothing to full size with a little overshoot and a quarter turn.
void addPop(SceneNode& root, SceneTimeline& timeline, const Placement& placement, int z);
// Flashes up and away again while turning.
void addTwinkle(SceneNode& root, SceneTimeline& timeline, const Placement& placement, int z);
// Falls from above the screen and bounces to a stop.
void addDrop(SceneNode& root, SceneTimeline& timeline, const Placement& placement, int z);

}  // namespace completion
