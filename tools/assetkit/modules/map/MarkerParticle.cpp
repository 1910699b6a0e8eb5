#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// The burst on the touched stop: bright stars thrown out in a ring, drifting down as they
// fade. It reuses the shared star texture beside it.
ParticleConfig stopMarker() {
  ParticleConfig c;
  c.textureFileName = "star.png";
  c.maxParticles = 60;
  c.duration = 0.15;
  c.emissionRate = 400;
  c.particleLifespan = 0.9;
  c.particleLifespanVariance = 0.25;
  c.angle = 90;
  c.angleVariance = 180;
  c.speed = 210;
  c.speedVariance = 60;
  c.gravityy = -160;
  c.radialAcceleration = -120;
  c.sourcePositionVariancex = 10;
  c.sourcePositionVariancey = 10;
  c.startColor = {1, 0.7, 0.2, 1};
  c.startColorVariance = {0, 0.3, 0.2, 0};
  c.finishColor = {1, 0.3, 0.55, 0};
  c.startParticleSize = 34;
  c.startParticleSizeVariance = 10;
  c.finishParticleSize = 10;
  c.rotationStartVariance = 180;
  c.rotationEnd = 270;
  c.rotationEndVariance = 90;
  return c;
}

void writeMarker(AssetOutput& output) {
  writeParticle(output, "misc/particles/indicate_0.plist", stopMarker());
}

const ModuleRegistration kRegistration("map-marker", writeMarker);
}  // namespace
