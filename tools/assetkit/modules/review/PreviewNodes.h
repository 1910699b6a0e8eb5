#pragma once

#include <string>

namespace engine {
class Node;
}

// Building review scenes the way the game builds its own: nodes placed by position, scale
// and z, sprites from data/ names, rigs from their scene-editor files. A missing file gives
// null and is skipped by the caller.
namespace preview {

engine::Node* place(engine::Node* parent, engine::Node* child, float x, float y, float scale = 1,
                    int z = 0);
engine::Node* sprite(engine::Node* parent, const std::string& image, float x, float y,
                     float scale = 1, int z = 0);
// A rig playing one of its animations in a loop.
engine::Node* rig(engine::Node* parent, const std::string& file, const std::string& animation,
                  float x, float y, float scale, int z);

}  // namespace preview
