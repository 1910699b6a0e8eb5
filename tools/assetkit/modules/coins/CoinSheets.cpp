#include <cmath>
#include <numbers>
#include <string>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/ParticleTextures.h"
#include "formats/ParticleConfig.h"
#include "formats/SpriteSheet.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/coins/CoinArt.h"

namespace {
constexpr int kSpinFrames = 6;

// Big sticker digits for the score popup, one frame each, "c0.png" to "c9.png". The popup sets
// them 50 points apart, so they are drawn wide enough to read as one number.
void writeDigits(AssetOutput& output) {
  SpriteSheet sheet;
  for (int digit = 0; digit <= 9; ++digit) {
    Canvas frame(68, 88);
    lettering::drawCentred(frame.cr(), std::to_string(digit), 34, 44,
                           {.size = 72,
                            .top = palette::kSunshine.shade(0.35),
                            .bottom = palette::kTangerine,
                            .rimWidth = 5});
    sheet.add("c" + std::to_string(digit) + ".png", std::move(frame));
  }
  sheet.write(output, "misc/coins/text/countPlist.plist");
}

// Half a turn of the coin in six frames, "0.png" to "5.png"; looping them spins it.
void writeSpin(AssetOutput& output) {
  SpriteSheet sheet;
  for (int i = 0; i < kSpinFrames; ++i) {
    Canvas frame(72, 72);
    const double turn = std::cos(std::numbers::pi * i / kSpinFrames);
    drawCoin(frame.cr(), 36, 36, 32, std::abs(turn));
    sheet.add(std::to_string(i) + ".png", std::move(frame));
  }
  sheet.write(output, "misc/coins/coins/coinPlist.plist");
}

// The golden burst behind the score popup when it opens.
ParticleConfig completionBurst() {
  ParticleConfig c;
  c.textureFileName = "sparkle.png";
  c.maxParticles = 70;
  c.duration = 0.2;
  c.emissionRate = 350;
  c.particleLifespan = 1.1;
  c.particleLifespanVariance = 0.3;
  c.angleVariance = 180;
  c.speed = 240;
  c.speedVariance = 80;
  c.gravityy = -120;
  c.startColor = {1, 0.85, 0.25, 1};
  c.startColorVariance = {0, 0.15, 0.2, 0};
  c.finishColor = {1, 0.6, 0.1, 0};
  c.startParticleSize = 34;
  c.startParticleSizeVariance = 10;
  c.finishParticleSize = 8;
  c.rotationEnd = 270;
  c.rotationEndVariance = 90;
  return c;
}

void writeCoinSheets(AssetOutput& output) {
  writeDigits(output);
  writeSpin(output);
  output.writePng("misc/coins/sparkle.png", particleTexture::star(40));
  writeParticle(output, "misc/coins/complition.plist", completionBurst());
}

const ModuleRegistration kRegistration("coins-sheets", writeCoinSheets);
}  // namespace
