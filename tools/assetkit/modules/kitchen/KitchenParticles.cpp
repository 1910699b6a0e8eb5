#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/ParticleTextures.h"
#include "draw/Shapes.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// Flour and sugar falling from the bag's mouth or the shaker's holes: a soft white stream
// that widens as it falls.
ParticleConfig flourStream() {
  ParticleConfig c;
  c.textureFileName = "flourPuff.png";
  c.maxParticles = 120;
  c.emissionRate = 110;
  c.particleLifespan = 0.9;
  c.particleLifespanVariance = 0.2;
  c.angle = 275;
  c.angleVariance = 10;
  c.speed = 60;
  c.speedVariance = 20;
  c.gravityy = -300;
  c.sourcePositionVariancex = 6;
  c.sourcePositionVariancey = 4;
  c.startColor = Rgb{1, 1, 1, 0.95};
  c.startColorVariance = Rgb{0, 0.03, 0.08, 0};
  c.finishColor = Rgb{1, 0.97, 0.9, 0.2};
  c.startParticleSize = 12;
  c.startParticleSizeVariance = 5;
  c.finishParticleSize = 22;
  return c;
}

// Water from the jug's spout, falling in drops and splashing as it goes.
ParticleConfig jugWater() {
  ParticleConfig c;
  c.textureFileName = "creamDrop.png";
  c.maxParticles = 90;
  c.emissionRate = 100;
  c.particleLifespan = 0.8;
  c.particleLifespanVariance = 0.15;
  c.angle = 250;
  c.angleVariance = 8;
  c.speed = 90;
  c.speedVariance = 25;
  c.gravityy = -380;
  c.sourcePositionVariancex = 4;
  c.sourcePositionVariancey = 4;
  c.startColor = Rgb{0.5, 0.82, 1, 0.95};
  c.startColorVariance = Rgb{0.08, 0.06, 0, 0};
  c.finishColor = Rgb{0.75, 0.93, 1, 0.3};
  c.startParticleSize = 16;
  c.startParticleSizeVariance = 5;
  c.finishParticleSize = 10;
  return c;
}

// The gas ring under the pan: blue at the burner, orange tips licking up to the pan.
ParticleConfig burnerFlame() {
  ParticleConfig c;
  c.textureFileName = "flameGlow.png";
  c.maxParticles = 120;
  c.emissionRate = 180;
  c.particleLifespan = 0.5;
  c.particleLifespanVariance = 0.12;
  c.angle = 90;
  c.angleVariance = 6;
  c.speed = 90;
  c.speedVariance = 20;
  c.sourcePositionVariancex = 60;
  c.sourcePositionVariancey = 3;
  // Still bright orange when they reach the pan, so the flame reads as fire, not smoke.
  c.startColor = Rgb{0.3, 0.55, 1, 0.95};
  c.startColorVariance = Rgb{0.05, 0.1, 0, 0};
  c.finishColor = Rgb{1, 0.5, 0.05, 0.7};
  c.startParticleSize = 24;
  c.startParticleSizeVariance = 6;
  c.finishParticleSize = 14;
  return c;
}

// Chips of chocolate jumping from under the knife, many, small and quick.
ParticleConfig chocolateChips() {
  ParticleConfig c;
  c.textureFileName = "chocolateChip.png";
  c.maxParticles = 40;
  c.duration = 0.3;
  c.emissionRate = 130;
  c.particleLifespan = 0.6;
  c.particleLifespanVariance = 0.15;
  c.angle = 90;
  c.angleVariance = 60;
  c.speed = 150;
  c.speedVariance = 50;
  c.gravityy = -500;
  c.startColor = Rgb{0.5, 0.28, 0.15, 1};
  c.startColorVariance = Rgb{0.08, 0.05, 0.03, 0};
  c.finishColor = Rgb{0.4, 0.22, 0.12, 0};
  c.startParticleSize = 14;
  c.startParticleSizeVariance = 5;
  c.finishParticleSize = 8;
  c.rotationStartVariance = 90;
  c.rotationEndVariance = 180;
  return c;
}

// A white chip with a grey rim, so the emitter's brown tint keeps an edge.
Canvas chip() {
  Canvas canvas(24, 24);
  shape::roundedBox(canvas.cr(), 3, 3, 18, 16, 4);
  paint::cartoon(canvas.cr(), palette::kWhite,
                 {.outlineWidth = 2, .outlineColour = Rgb::hex(0x777777)});
  return canvas;
}

void writeKitchenParticles(AssetOutput& output) {
  output.writePng("scenes/Effects/flourPuff.png", particleTexture::spark(28));
  output.writePng("scenes/Effects/flameGlow.png", particleTexture::spark(32));
  output.writePng("scenes/Effects/chocolateChip.png", chip());
  writeParticle(output, "scenes/Effects/flourPartical.plist", flourStream());
  writeParticle(output, "scenes/Effects/jugWater.plist", jugWater());
  writeParticle(output, "scenes/Effects/flame.plist", burnerFlame());
  writeParticle(output, "scenes/Effects/choclatePieces.plist", chocolateChips());
}

const ModuleRegistration kRegistration("kitchen-particles", writeKitchenParticles);
}  // namespace
