#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// The burst on the touched stop: small bright stars thrown out from a ring round the stop's
// number, so the number stays readable while they fly, swirling a little as they fade. It
// reuses the shared star texture beside it.
ParticleConfig stopMarker() {
  ParticleConfig c;
  c.textureFileName = "star.png";
  c.emitterType = ParticleConfig::Emitter::radial;
  c.maxParticles = 60;
  c.duration = 0.15;
  c.emissionRate = 400;
  c.particleLifespan = 0.8;
  c.particleLifespanVariance = 0.2;
  c.angle = 90;
  c.angleVariance = 180;
  c.maxRadius = 36;
  c.maxRadiusVariance = 6;
  c.minRadius = 130;
  c.rotatePerSecond = 40;
  c.rotatePerSecondVariance = 20;
  c.startColor = {1, 0.7, 0.2, 1};
  c.startColorVariance = {0, 0.3, 0.2, 0};
  c.finishColor = {1, 0.3, 0.55, 0};
  c.startParticleSize = 26;
  c.startParticleSizeVariance = 8;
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
