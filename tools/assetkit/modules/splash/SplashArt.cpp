/*
 * Paints the still pictures of the logo with cairo, each function returning a fresh Canvas that
 * SplashLogo.cpp saves and places in its scene. Sizes are fixed except for a letter, whose width
 * follows its glyph. Within a function the order of drawing is the stacking order, back to front.
 * Cairo adds new shapes to the current path until it is cleared, so the path has to be empty
 * before an unrelated shape begins. The functions keep nothing between calls and can run in any
 * order.
 */
#include "modules/splash/SplashArt.h"

#include <cmath>

#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace splash {
namespace {
// Used both to measure a glyph and to draw it; the two must agree or the letters leave their
// common baseline.
constexpr double kLetterSize = 80;
constexpr double kLetterRim = 7;

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}
}  // namespace

Canvas backdrop() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  // The outer circle reaches past the furthest corner, which is about 628 from (320, 420) against
  // a radius of 700, so the whole canvas lies inside the gradient.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(320, 400, 40, 320, 420, 700);
  cairo_pattern_add_color_stop_rgb(pattern, 0, 1.0, 0.96, 0.8);
  cairo_pattern_add_color_stop_rgb(pattern, 0.5, 1.0, 0.83, 0.55);
  cairo_pattern_add_color_stop_rgb(pattern, 1, 1.0, 0.6, 0.45);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(pattern);
  // Confetti dots scattered at fixed places around the edges.
  const Rgb colours[] = {palette::kCherry, palette::kSky, palette::kMint, palette::kGrape,
                         palette::kSunshine};
  for (int i = 0; i < 40; ++i) {
    // Each step turns about 137.5 degrees, which keeps successive dots apart, and the radius stays
    // within 330 to 469. Dot 1 has radius 367 and lands near (104, 728). No random source is used,
    // so the picture is the same on each run.
    const double angle = i * 2.399963, radius = 330 + (i * 37 % 140);
    const double x = 320 + std::cos(angle) * radius * 0.8, y = 480 + std::sin(angle) * radius;
    shape::ellipse(cr, x, y, 7 + i % 5, 7 + i % 5);
    setColour(cr, colours[i % 5].withAlpha(0.45));
    cairo_fill(cr);
  }
  return canvas;
}

Canvas rays() {
  Canvas canvas(900, 900);
  cairo_t* cr = canvas.cr();
  constexpr int kRays = 16;
  for (int i = 0; i < kRays; ++i) {
    // The spread is half a ray's angle. A slot is 22.5 degrees wide and a ray fills 0.55 of it,
    // about 12.4 degrees, leaving about 10.1 degrees of gap.
    const double a = i * 2 * M_PI / kRays, spread = M_PI / kRays * 0.55;
    cairo_move_to(cr, 450, 450);
    cairo_line_to(cr, 450 + std::cos(a - spread) * 450, 450 + std::sin(a - spread) * 450);
    cairo_line_to(cr, 450 + std::cos(a + spread) * 450, 450 + std::sin(a + spread) * 450);
    cairo_close_path(cr);
  }
  // All sixteen wedges are one path filled once, so they share this fade. It reaches zero alpha at
  // radius 450, where the wedges end, so no hard rim shows as the picture turns.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(450, 450, 60, 450, 450, 450);
  cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 1, 1, 0);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  return canvas;
}

Canvas podium() {
  Canvas canvas(440, 220);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 220, 196, 210, 22, 0.3);
  cairo_move_to(cr, 14, 60);
  cairo_line_to(cr, 14, 170);
  cairo_curve_to(cr, 14, 220, 426, 220, 426, 170);
  cairo_line_to(cr, 426, 60);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kGrape, {.outlineWidth = 6});
  cairo_move_to(cr, 14, 130);
  cairo_curve_to(cr, 14, 178, 426, 178, 426, 130);
  paint::outline(cr, 14, palette::kGold);
  // Drops any path left by the band, so the fill below colours the stars alone.
  cairo_new_path(cr);
  // The middle star sits lowest, at y 178, and the outer two at 166, following the curve of the
  // drum's front.
  for (int i = 0; i < 5; ++i) shape::star(cr, 76 + i * 72, 178 - std::abs(i - 2) * 6, 13, 6, 5);
  setColour(cr, palette::kSunshine);
  cairo_fill(cr);
  // Drawn after the drum to cover its straight upper edge: 220 plus or minus 206 gives 14 and 426,
  // the drum's own sides.
  shape::ellipse(cr, 220, 60, 206, 38);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 6});
  shape::ellipse(cr, 220, 56, 160, 22);
  paint::fillVertical(cr, palette::kBubblegum.shade(0.35), palette::kBubblegum.shade(0.1));
  cairo_new_path(cr);
  return canvas;
}

Canvas emblem() {
  Canvas canvas(270, 270);
  cairo_t* cr = canvas.cr();
  paint::glow(cr, 135, 135, 135, palette::kWhite.withAlpha(0.6));
  shape::star(cr, 135, 140, 126, 84, 8, 22.5);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 6});
  // The disc shares the star's centre, and its radius of 84 matches the star's inner one, so only
  // the points stand out around it.
  shape::ellipse(cr, 135, 140, 84, 84);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 5});
  lettering::drawCentred(cr, "V", 135, 144,
                         {.size = 120,
                          .top = palette::kCherry.shade(0.2),
                          .bottom = palette::kCherry.shade(-0.15),
                          .rimWidth = 7});
  return canvas;
}

Canvas ribbon() {
  Canvas canvas(380, 100);
  cairo_t* cr = canvas.cr();
  // The tails mirror each other through the sign of side, starting at x 40 and 340. Those are the
  // ends of the box drawn afterwards, which therefore overlaps their inner edges.
  for (double side : {-1.0, 1.0}) {
    const double x = 190 + side * 150;
    cairo_move_to(cr, x, 30);
    cairo_line_to(cr, x + side * 40, 34);
    cairo_line_to(cr, x + side * 26, 58);
    cairo_line_to(cr, x + side * 40, 84);
    cairo_line_to(cr, x, 80);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kCherry.shade(-0.2), {.outlineWidth = 5});
  }
  shape::roundedBox(cr, 40, 16, 300, 64, 18);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  lettering::drawCentred(cr, "GAMES", 190, 48, {.size = 40, .rimWidth = 5});
  return canvas;
}

Canvas sparkle() {
  Canvas canvas(90, 90);
  cairo_t* cr = canvas.cr();
  paint::glow(cr, 45, 45, 44, palette::kWhite.withAlpha(0.7));
  shape::star(cr, 45, 45, 40, 9, 4);
  paint::fillVertical(cr, palette::kWhite, palette::kSunshine);
  cairo_new_path(cr);
  return canvas;
}

Canvas letter(const std::string& utf8, Rgb colour) {
  // A scratch canvas that only provides a context for measuring, since the real width is unknown
  // until the ink is measured.
  Canvas canvas(8, 8);
  const double ink = lettering::inkWidth(canvas.cr(), utf8, kLetterSize);
  // The sticker is centred on its ink, so the baseline is found from the glyph's own box
  // (the same face through fontconfig) to keep the letters of the name on one line.
  cairo_select_font_face(canvas.cr(), "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(canvas.cr(), kLetterSize);
  cairo_text_extents_t extents;
  cairo_text_extents(canvas.cr(), utf8.c_str(), &extents);
  // The rim is counted on both sides with 12 to spare, so ink 50 wide gives a sticker 76 wide. The
  // height stays the same for every letter, which lets the stickers line up when placed at one y.
  const int width = static_cast<int>(ink + 2 * kLetterRim + 12);
  Canvas result(width, 130);
  const double baseline = 100;
  // The y passed is the middle of the ink. The bearing is negative for ink above the baseline:
  // with bearing -58 and height 58 the middle is 100 - 58 + 29 = 71, which puts the foot of the
  // glyph at 100.
  lettering::drawCentred(result.cr(), utf8, width / 2.0,
                         baseline + extents.y_bearing + extents.height / 2,
                         {.size = kLetterSize,
                          .top = colour.shade(0.35),
                          .bottom = colour.shade(-0.1),
                          .rimWidth = kLetterRim});
  return result;
}

}  // namespace splash
