/*
 * Writes the menu's particle effects: three white pictures and three emitter settings that refer
 * to them by bare file name. Pictures and settings go into the same folder, and a picture's name
 * appears both in its emitter and in writeParticles(), so a rename must touch both. The
 * maxParticles values are chosen against emission rate times lifespan, so raising either of those
 * may mean raising the limit as well.
 */
#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// White pictures, so each emitter tints its particles with its own colours.
Canvas ring() {
  Canvas canvas(64, 64);
  shape::ellipse(canvas.cr(), 32, 32, 28, 28);
  // The faint fill keeps its path for the rim stroke; the small solid ellipse is the shine at the
  // upper left.
  cairo_set_source_rgba(canvas.cr(), 1, 1, 1, 0.25);
  cairo_fill_preserve(canvas.cr());
  paint::outline(canvas.cr(), 3, palette::kWhite);
  cairo_new_path(canvas.cr());
  shape::ellipse(canvas.cr(), 22, 20, 8, 5);
  cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
  cairo_fill(canvas.cr());
  return canvas;
}

Canvas drop() {
  Canvas canvas(40, 40);
  // The glow goes down first so the solid blob stays crisp on top. Radius 19 about the centre at
  // 20 keeps the soft edge inside the 40 wide canvas.
  paint::glow(canvas.cr(), 20, 20, 19, palette::kWhite);
  shape::blob(canvas.cr(), 20, 20, 12, 12, 4, 0.1);
  cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
  cairo_fill(canvas.cr());
  return canvas;
}

Canvas sparkle() {
  Canvas canvas(48, 48);
  paint::glow(canvas.cr(), 24, 24, 23, palette::kWhite.withAlpha(0.6));
  // An inner radius of 4.6 against 21 makes four thin rays, like a glint of light.
  shape::star(canvas.cr(), 24, 24, 21, 4.6, 4);
  cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
  cairo_fill(canvas.cr());
  return canvas;
}

void write(AssetOutput& output, const std::string& plist, const ParticleConfig& config) {
  output.writeData(plist, config.toPlist().documentText());
}

// Bubbles drifting up over the whole menu; the menu swaps their picture for balloons.
ParticleConfig bubbles() {
  ParticleConfig c;
  c.textureFileName = "bubbleSoap.png";
  // At 2 a second and 6 seconds each, about 12 bubbles are alive at once. If many live the full
  // 7.5 seconds, 15 would be due and the limit of 14 holds new ones back.
  c.maxParticles = 14;
  c.emissionRate = 2;
  c.particleLifespan = 6;
  c.particleLifespanVariance = 1.5;
  c.angle = 90;
  c.angleVariance = 14;
  c.speed = 70;
  c.speedVariance = 25;
  c.gravityy = 6;
  // Variance counts both ways from the emitter, so bubbles start anywhere in an area of 600 x 920,
  // nearly the whole 640 x 960 menu.
  c.sourcePositionVariancex = 300;
  c.sourcePositionVariancey = 460;
  c.startColor = palette::kWhite;
  c.finishColor = palette::kWhite.withAlpha(0);
  // Equal start and finish sizes keep a bubble from growing or shrinking; 100 is also the size of
  // the balloon pictures.
  c.startParticleSize = 100;
  c.finishParticleSize = 100;
  c.rotationStartVariance = 12;
  c.rotationEndVariance = 20;
  return c;
}

// Yellow cream squeezed from the cook's piping bag, falling in blobs.
ParticleConfig cream() {
  ParticleConfig c;
  c.textureFileName = "creamDrop.png";
  c.maxParticles = 40;
  // A short burst: 0.35 seconds at 110 a second makes about 38 drops, just under the limit of 40.
  c.duration = 0.35;
  c.emissionRate = 110;
  c.particleLifespan = 0.9;
  c.particleLifespanVariance = 0.3;
  c.angle = 270;
  c.angleVariance = 25;
  c.speed = 140;
  c.speedVariance = 50;
  c.gravityy = -420;
  c.sourcePositionVariancex = 6;
  c.startColor = Rgb{1, 0.86, 0.3, 1};
  c.startColorVariance = Rgb{0, 0.08, 0.1, 0};
  c.finishColor = Rgb{1, 0.8, 0.25, 0};
  c.startParticleSize = 26;
  c.startParticleSizeVariance = 8;
  c.finishParticleSize = 12;
  return c;
}

// Twinkles all over the title, for as long as it is shown.
ParticleConfig titleTwinkles() {
  ParticleConfig c;
  c.textureFileName = "titleSparkle.png";
  c.maxParticles = 24;
  c.emissionRate = 14;
  c.particleLifespan = 1.2;
  c.particleLifespanVariance = 0.4;
  // A variance of 180 either way covers the full circle, so the twinkles drift in all directions
  // whatever the base angle is.
  c.angleVariance = 180;
  c.speed = 10;
  c.speedVariance = 8;
  c.sourcePositionVariancex = 180;
  c.sourcePositionVariancey = 80;
  c.startColor = palette::kWhite;
  c.finishColor = palette::kSunshine.withAlpha(0);
  c.startParticleSize = 34;
  c.startParticleSizeVariance = 12;
  c.finishParticleSize = 4;
  c.rotationEnd = 180;
  c.blendFuncDestination = 1;
  return c;
}

void writeParticles(AssetOutput& output) {
  output.writePng("scenes/Effects/bubbleSoap.png", ring());
  // The kitchen's jug water emitter uses this picture too, so a change here also alters the water.
  output.writePng("scenes/Effects/creamDrop.png", drop());
  output.writePng("scenes/Effects/titleSparkle.png", sparkle());
  write(output, "scenes/Effects/bubble.plist", bubbles());
  write(output, "scenes/Effects/yellowCream.plist", cream());
  write(output, "scenes/Effects/title.plist", titleTwinkles());
}

const ModuleRegistration kRegistration("main-menu-particles", writeParticles);
}  // namespace
