/*
 * Describes three particle effects, a star burst, a touch sparkle and falling snow, and writes
 * them with the textures they use. Each function fills a fresh config, and fields it leaves alone
 * keep the config's defaults. An effect names its texture without a folder, so the picture is
 * written beside the effect's plist, and the two names must change together.
 */
#include "draw/ParticleTextures.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// The confetti of stars when a stage or a step is done.
ParticleConfig explosion() {
  // At 900 a second the cap of 90 is reached after 0.1 s, within the 0.12 s burst. The shortest
  // life is 0.7 s, so no star dies in time to make room for another.
  ParticleConfig c;
  c.textureFileName = "star.png";
  c.maxParticles = 90;
  c.duration = 0.12;
  c.emissionRate = 900;
  c.particleLifespan = 1.0;
  c.particleLifespanVariance = 0.3;
  c.angle = 90;
  c.angleVariance = 180;
  c.speed = 300;
  c.speedVariance = 110;
  // Against a speed of 300 this turns a star shot straight up after about 0.8 s, so the burst
  // falls within its life of about a second.
  c.gravityy = -380;
  c.startColor = {1, 0.78, 0.3, 1};
  c.startColorVariance = {0.25, 0.3, 0.4, 0};
  c.finishColor = {1, 0.5, 0.7, 0};
  c.startParticleSize = 40;
  c.startParticleSizeVariance = 14;
  c.finishParticleSize = 14;
  c.rotationStartVariance = 180;
  c.rotationEnd = 360;
  c.rotationEndVariance = 180;
  return c;
}

// The little sparkle under the finger on every touch.
ParticleConfig littleSparkle() {
  // 240 a second for 0.1 s gives 24 sparks, just the cap. A variance of 180 covers the full circle
  // whatever the base angle is.
  ParticleConfig c;
  c.textureFileName = "spark.png";
  c.maxParticles = 24;
  c.duration = 0.1;
  c.emissionRate = 240;
  c.particleLifespan = 0.45;
  c.particleLifespanVariance = 0.15;
  c.angleVariance = 180;
  c.speed = 120;
  c.speedVariance = 40;
  c.startColor = {1, 0.95, 0.6, 1};
  c.startColorVariance = {0, 0.05, 0.3, 0};
  c.finishColor = {1, 0.6, 0.8, 0};
  c.startParticleSize = 26;
  c.startParticleSizeVariance = 8;
  c.finishParticleSize = 4;
  c.blendFuncDestination = 1;
  return c;
}

// Snow drifting down the step scenes' window from its top edge.
ParticleConfig snow() {
  ParticleConfig c;
  c.textureFileName = "snowflake.png";
  c.maxParticles = 40;
  // A flake falls about 224 by its speed and 98 more by gravity in its 7 s, some 320 in all.
  // Changing the life or the speed changes how far down the snow reaches.
  c.particleLifespan = 7;
  c.particleLifespanVariance = 1;
  c.angle = 270;
  c.angleVariance = 12;
  c.speed = 32;
  c.speedVariance = 10;
  c.gravityx = 3;
  c.gravityy = -4;
  // Spreads the flakes 90 to either side of the emitter, a strip 180 wide.
  c.sourcePositionVariancex = 90;
  c.startColor = {1, 1, 1, 0.95};
  c.finishColor = {1, 1, 1, 0.5};
  c.startParticleSize = 14;
  c.startParticleSizeVariance = 6;
  c.finishParticleSize = 10;
  c.rotationEnd = 180;
  c.rotationEndVariance = 90;
  return c;
}

// The two plists in the first folder share it with their textures; the snow keeps its own folder
// and its own texture.
void writeSharedParticles(AssetOutput& output) {
  output.writePng("misc/particles/star.png", particleTexture::star(48));
  output.writePng("misc/particles/spark.png", particleTexture::spark(32));
  writeParticle(output, "misc/particles/explosion.plist", explosion());
  writeParticle(output, "misc/particles/littleExp.plist", littleSparkle());
  output.writePng("scenes/Effects/snowflake.png", particleTexture::snowflake(32));
  writeParticle(output, "scenes/Effects/snow.plist", snow());
}

const ModuleRegistration kRegistration("shared-particles", writeSharedParticles);
}  // namespace
