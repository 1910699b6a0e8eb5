#pragma once

#include <string>

#include "draw/Rgb.h"
#include "formats/PlistValue.h"

// One particle emitter as the particle-editor plist describes it. Angles are in degrees
// (90 = up), speeds and gravity in points a second, sizes in points, times in seconds.
// A duration of -1 emits for ever; a burst is a short duration with a high emission rate.
struct ParticleConfig {
  enum class Emitter { gravity = 0, radial = 1 };

  // Relative to the plist's folder, as the particle editor writes it.
  std::string textureFileName;
  int maxParticles = 50;
  double duration = -1;
  double emissionRate = 0;  // 0: maxParticles / particleLifespan
  double particleLifespan = 1, particleLifespanVariance = 0;
  double angle = 90, angleVariance = 0;
  double speed = 100, speedVariance = 0;
  double gravityx = 0, gravityy = 0;
  double radialAcceleration = 0, radialAccelVariance = 0;
  double tangentialAcceleration = 0, tangentialAccelVariance = 0;
  double sourcePositionVariancex = 0, sourcePositionVariancey = 0;
  Rgb startColor = palette::kWhite, startColorVariance = {0, 0, 0, 0};
  Rgb finishColor = palette::kWhite.withAlpha(0), finishColorVariance = {0, 0, 0, 0};
  double startParticleSize = 32, startParticleSizeVariance = 0;
  double finishParticleSize = 16, finishParticleSizeVariance = 0;
  double rotationStart = 0, rotationStartVariance = 0;
  double rotationEnd = 0, rotationEndVariance = 0;
  Emitter emitterType = Emitter::gravity;
  double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;
  // GL blend factors: 770 / 771 is normal alpha blending, 770 / 1 is additive glow.
  int blendFuncSource = 770, blendFuncDestination = 771;

  PlistValue toPlist() const;
};

class AssetOutput;

// Writes the emitter as a plist into data/ (path relative to data/).
void writeParticle(AssetOutput& output, const std::string& relativePath,
                   const ParticleConfig& config);
