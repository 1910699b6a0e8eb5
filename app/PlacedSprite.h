#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A sprite of the image at the position, added under the parent at z: how every scene puts
// its pictures in place. A missing image is logged by the loader and leaves the sprite empty.
engine::Sprite* addSprite(engine::Node* parent, const std::string& image, engine::Vec2 position,
                          int z = 0);
