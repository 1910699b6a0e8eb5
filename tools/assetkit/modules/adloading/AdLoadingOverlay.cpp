/*
 * Paints the layers of the advert loading screen and writes them, with the settings of a star
 * effect, into one folder. Each builder returns a finished canvas of fixed pixel size and shares
 * no state with the others. Within a canvas the order of calls is the stacking order, and cairo's
 * current path carries over from call to call, so it is cleared wherever a leftover shape would
 * join the next one.
 */
#include <cmath>
#include <numbers>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/ParticleTextures.h"
#include "draw/Shapes.h"
#include "formats/ParticleConfig.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
constexpr double kPi = std::numbers::pi;

// A warm sunburst filling the screen. The overlay lays a second copy, turned a quarter,
// over the first, so the rays are centred and look right either way round.
Canvas background() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 640, 960);
  paint::fillRadial(cr, palette::kSunshine.shade(0.35), palette::kTangerine.shade(-0.05));
  cairo_new_path(cr);
  constexpr int kRays = 24;
  // Taking every second of 24 slots of 15 degrees gives 12 rays with gaps of the same width. A
  // quarter turn is six slots, an even number, so the rays of a turned copy fall on rays again.
  for (int i = 0; i < kRays; i += 2) {
    const double a = 2 * kPi * i / kRays, b = 2 * kPi * (i + 1) / kRays;
    cairo_move_to(cr, 320, 480);
    // A length of 1200 reaches well past the corners, which lie about 577 from the centre, so no
    // ray's end is seen.
    cairo_line_to(cr, 320 + 1200 * std::cos(a), 480 + 1200 * std::sin(a));
    cairo_line_to(cr, 320 + 1200 * std::cos(b), 480 + 1200 * std::sin(b));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
  // One fill covers all the rays, so they get the same faint white.
  cairo_fill(cr);
  return canvas;
}

// The board carrying the "advert" ribbon (74 % up) and the title (46 % up).
Canvas textBoard() {
  Canvas canvas(520, 380);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 260, 356, 240, 22, 0.25);
  shape::roundedBox(cr, 8, 8, 504, 356, 56);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 6, .gloss = false});
  shape::roundedBox(cr, 26, 26, 468, 320, 42);
  paint::fillVertical(cr, palette::kCream, palette::kPink.shade(0.7));
  paint::outline(cr, 3, palette::kBubblegum.shade(-0.3));
  cairo_new_path(cr);
  for (auto [x, y] : {std::pair{60.0, 60.0}, {460.0, 60.0}, {60.0, 312.0}, {460.0, 312.0}}) {
    shape::heart(cr, x, y, 26);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = 3});
  }
  const Rgb dots[] = {palette::kCherry, palette::kTangerine, palette::kSunshine, palette::kMint,
                      palette::kSky};
  // The dots run from x = 180 to 340 in steps of 40, which centres the row on 260, half the
  // board's width.
  for (int i = 0; i < 5; ++i) {
    shape::ellipse(cr, 180 + i * 40, 290, 13, 13);
    paint::cartoon(cr, dots[i], {.outlineWidth = 3.5});
  }
  return canvas;
}

Canvas advertRibbon() {
  Canvas canvas(300, 80);
  cairo_t* cr = canvas.cr();
  // The sign mirrors one tail shape about x = 150. The middle point, 22 out instead of 34, cuts
  // the notch 12 deep at half the tail's height.
  for (double side : {-1.0, 1.0}) {
    const double x = 150 + side * 120;
    cairo_move_to(cr, x, 24);
    cairo_line_to(cr, x + side * 34, 24);
    cairo_line_to(cr, x + side * 22, 44);
    cairo_line_to(cr, x + side * 34, 64);
    cairo_line_to(cr, x, 64);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kOcean, {.outlineWidth = 4, .gloss = false});
  }
  shape::roundedBox(cr, 34, 12, 232, 52, 16);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 4});
  lettering::drawCentred(cr, "Advert", 150, 38, {.size = 30, .rimWidth = 3});
  return canvas;
}

Canvas loadingTitle() {
  Canvas canvas(420, 96);
  lettering::drawCentred(canvas.cr(), "Loading...", 210, 48,
                         {.size = 62,
                          .top = palette::kSunshine.shade(0.4),
                          .bottom = palette::kTangerine,
                          .rimWidth = 6});
  return canvas;
}

// The frame of the progress bar; its inside is open so the bar below shows through.
Canvas barFrame() {
  Canvas canvas(460, 64);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 4, 4, 452, 56, 28);
  shape::roundedBox(cr, 18, 15, 424, 34, 17);
  // Both boxes are in one path, and under the even-odd rule the area inside both counts as
  // outside, which leaves the hole. With the default rule the hole could be filled, depending on
  // the boxes' directions.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paint::fillVertical(cr, palette::kWhite, palette::kSilver);
  // The edges are traced again one at a time because they take different line widths, 5 outside
  // and 3.5 inside.
  cairo_new_path(cr);
  shape::roundedBox(cr, 4, 4, 452, 56, 28);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  shape::roundedBox(cr, 18, 15, 424, 34, 17);
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
  return canvas;
}

// The bar that fills from left to right: candy stripes in the game's warm colours.
Canvas barFill() {
  Canvas canvas(430, 40);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 0, 0, 430, 40, 20);
  paint::fillVertical(cr, palette::kMint.shade(0.3), palette::kLeaf);
  // The bar's own path is still current after the fill and becomes the clip, so the stripes and
  // the gloss band below may run past the rounded ends.
  cairo_clip(cr);
  // Stripes are 16 wide, lean 20 to the right over the bar's height and repeat every 36. Starting
  // at -40 and running on to 470 leaves no bare patch at either end.
  for (double x = -40; x < 470; x += 36) {
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x + 16, 40);
    cairo_line_to(cr, x + 36, 0);
    cairo_line_to(cr, x + 20, 0);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 4, 430, 9);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  return canvas;
}

// Stars twinkling around the board while the advert loads.
ParticleConfig titleTwinkle() {
  ParticleConfig c;
  // Must match the name under which the star picture is written beside the plist.
  c.textureFileName = "twinkle.png";
  c.maxParticles = 30;
  c.particleLifespan = 1.6;
  c.particleLifespanVariance = 0.5;
  c.angle = 90;
  c.angleVariance = 30;
  c.speed = 20;
  c.speedVariance = 10;
  // A little under half the board's 520 by 380, so the stars start spread over nearly the whole
  // board.
  c.sourcePositionVariancex = 250;
  c.sourcePositionVariancey = 180;
  c.startColor = {1, 1, 0.8, 0.9};
  c.startColorVariance = {0, 0.1, 0.2, 0.1};
  // Alpha ends at zero, so a star fades out instead of vanishing at the end of its life.
  c.finishColor = {1, 0.8, 0.4, 0};
  c.startParticleSize = 30;
  c.startParticleSizeVariance = 12;
  c.finishParticleSize = 10;
  c.rotationEnd = 180;
  c.rotationEndVariance = 60;
  c.blendFuncDestination = 1;
  return c;
}

void writeAdLoadingOverlay(AssetOutput& output) {
  output.writePng("misc/Adloading/bg.png", background());
  output.writePng("misc/Adloading/textBg.png", textBoard());
  output.writePng("misc/Adloading/pub.png", advertRibbon());
  output.writePng("misc/Adloading/title.png", loadingTitle());
  output.writePng("misc/Adloading/strip.png", barFrame());
  output.writePng("misc/Adloading/bar.png", barFill());
  output.writePng("misc/Adloading/twinkle.png", particleTexture::star(40));
  writeParticle(output, "misc/Adloading/title.plist", titleTwinkle());
}

// Constructing this object enters the module in the registry; the name is what --only is matched
// against.
const ModuleRegistration kRegistration("ad-loading", writeAdLoadingOverlay);
}  // namespace
