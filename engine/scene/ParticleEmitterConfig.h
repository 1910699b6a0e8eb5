#pragma once

#include <array>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class PropertyList;

// What a particle-editor plist says about an emitter, in the engine's units (see
// docs/formats/particles.md). Angles stay in degrees.
struct ParticleEmitterConfig {
  enum class Mode { Gravity, Radial };
  // A value that each particle takes as value + variance * r, r uniform in [-1, 1].
  struct Range {
    float value = 0;
    float variance = 0;
  };
  struct ColorRange {
    std::array<float, 4> value{1, 1, 1, 1};
    std::array<float, 4> variance{0, 0, 0, 0};
  };
  // finishParticleSize that means "keep the start size".
  static constexpr float kSameAsStartSize = -1;

  // fileName names the file in log lines.
  static ParticleEmitterConfig fromPropertyList(const PropertyList& plist,
                                                const std::string& fileName);

  int maxParticles = 0;
  float duration = -1;
  float emissionRate = 0;
  Mode mode = Mode::Gravity;
  Range life;
  Range angle;
  Range speed;
  Vec2 gravity;
  Range radialAcceleration;
  Range tangentialAcceleration;
  Vec2 sourcePosition;
  Vec2 sourcePositionVariance;
  ColorRange startColor;
  ColorRange endColor;
  Range startSize;
  Range endSize{kSameAsStartSize, 0};
  Range startRotation;
  Range endRotation;
  Range startRadius;
  Range endRadius;
  Range rotatePerSecond;
  BlendMode blend = BlendMode::Alpha;
  std::string textureFileName;
  bool hasEmbeddedImage = false;
};

}  // namespace engine
