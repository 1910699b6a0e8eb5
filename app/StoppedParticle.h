#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// A particle system placed under the parent and stopped, so that a moment of the scene can
// burst it later; null when its file cannot be read (the loader says why).
engine::ParticleSystem* addStoppedParticle(engine::Node* parent, const std::string& file,
                                           engine::Vec2 position, int z);
