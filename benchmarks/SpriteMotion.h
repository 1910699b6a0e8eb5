#pragma once

#include "engine/base/Vec2.h"
#include "engine/render/Image.h"

namespace bench {

// Where sprite i is in a given frame, in design points: both loops draw exactly this.
struct SpriteState {
  engine::Vec2 position;
  float rotation;  // degrees, clockwise
  float scale;
  unsigned char alpha;
};

constexpr float kSpriteSize = 100;

SpriteState spriteState(int sprite, int frame, engine::Size design);
// A soft disc of a given tint with a transparent corner, kSpriteSize square.
engine::Image spriteImage(int variant);

}  // namespace bench
