#include "draw/ParticleTextures.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// Water from the hand shower's head, falling down and a little to the left. The white blob
// the cream of the main menu is made of serves, tinted blue, as the drop.
ParticleConfig showerSpray() {
  ParticleConfig c;
  c.textureFileName = "creamDrop.png";
  c.maxParticles = 70;
  c.emissionRate = 90;
  c.particleLifespan = 0.7;
  c.particleLifespanVariance = 0.2;
  c.angle = 245;
  c.angleVariance = 14;
  c.speed = 200;
  c.speedVariance = 50;
  c.gravityy = -360;
  c.sourcePositionVariancex = 6;
  c.sourcePositionVariancey = 6;
  c.startColor = Rgb{0.55, 0.85, 1, 0.95};
  c.startColorVariance = Rgb{0.1, 0.08, 0, 0};
  c.finishColor = Rgb{0.8, 0.95, 1, 0};
  c.startParticleSize = 16;
  c.startParticleSizeVariance = 6;
  c.finishParticleSize = 8;
  return c;
}

// The burst of hearts when the cook puts on a new cap or apron.
ParticleConfig dressBurst() {
  ParticleConfig c;
  c.textureFileName = "dressHeart.png";
  c.maxParticles = 50;
  c.duration = 0.15;
  c.emissionRate = 340;
  c.particleLifespan = 0.9;
  c.particleLifespanVariance = 0.25;
  c.angleVariance = 180;
  c.speed = 210;
  c.speedVariance = 70;
  c.gravityy = -160;
  c.startColor = Rgb{1, 0.45, 0.65, 1};
  c.startColorVariance = Rgb{0, 0.4, 0.35, 0};
  c.finishColor = Rgb{1, 0.85, 0.4, 0};
  c.startParticleSize = 30;
  c.startParticleSizeVariance = 10;
  c.finishParticleSize = 10;
  c.rotationStartVariance = 30;
  c.rotationEndVariance = 90;
  return c;
}

void writeCleaningParticles(AssetOutput& output) {
  output.writePng("scenes/Effects/dressHeart.png", particleTexture::heart(40));
  writeParticle(output, "scenes/Effects/shower.plist", showerSpray());
  writeParticle(output, "scenes/Effects/dressExp.plist", dressBurst());
}

const ModuleRegistration kRegistration("cleaning-particles", writeCleaningParticles);
}  // namespace
