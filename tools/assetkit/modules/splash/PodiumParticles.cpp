#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// A white star with a soft glow; the emitter tints every piece with its own colour.
Canvas confettiStar() {
  Canvas canvas(48, 48);
  paint::glow(canvas.cr(), 24, 24, 23, palette::kWhite.withAlpha(0.5));
  shape::star(canvas.cr(), 24, 25, 20, 9, 5);
  cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
  cairo_fill(canvas.cr());
  return canvas;
}

// The burst of coloured stars that goes up from the podium when the jingle plays.
void writePodiumBurst(AssetOutput& output) {
  output.writePng("misc/particles/onPodium.png", confettiStar());
  ParticleConfig burst;
  burst.textureFileName = "onPodium.png";
  burst.maxParticles = 140;
  burst.duration = 0.3;
  burst.emissionRate = 460;
  burst.particleLifespan = 1.7;
  burst.particleLifespanVariance = 0.4;
  burst.angle = 90;
  burst.angleVariance = 55;
  burst.speed = 430;
  burst.speedVariance = 130;
  burst.gravityy = -520;
  burst.sourcePositionVariancex = 150;
  burst.sourcePositionVariancey = 8;
  burst.startColor = Rgb{0.85, 0.6, 0.55, 1};
  burst.startColorVariance = Rgb{0.15, 0.4, 0.45, 0};
  burst.finishColor = Rgb{1, 0.8, 0.6, 0};
  burst.startParticleSize = 30;
  burst.startParticleSizeVariance = 10;
  burst.finishParticleSize = 18;
  burst.rotationStart = 0;
  burst.rotationStartVariance = 180;
  burst.rotationEnd = 360;
  burst.rotationEndVariance = 180;
  output.writeData("misc/particles/onPodium.plist", burst.toPlist().documentText());
}

const ModuleRegistration kRegistration("splash-particles", writePodiumBurst);
}  // namespace
