/*
 * Draws the bubble and the balloons on canvases of one size, 100 x 100, so that one picture can
 * take another's place without a change of scale. The balloons differ only in the colour passed to
 * balloon().
 */
#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// A soap bubble: nearly clear with a coloured rim and a bright shine.
Canvas bubble() {
  Canvas canvas(100, 100);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 50, 50, 44, 44);
  // The gradient runs between radius 20 and 44, so stop 0.8 lies at 20 + 0.8 * 24 = 39.2. Most of
  // the colour is therefore squeezed into the rim, and inside radius 20 the first, nearly clear
  // stop holds.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(50, 50, 20, 50, 50, 44);
  cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(pattern, 0.8, 0.7, 0.9, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(pattern, 1, 0.9, 0.6, 1, 0.7);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  paint::outline(cr, 2.5, palette::kWhite.withAlpha(0.8));
  cairo_new_path(cr);
  shape::ellipse(cr, 34, 32, 12, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_fill(cr);
  return canvas;
}

Canvas balloon(Rgb colour) {
  Canvas canvas(100, 100);
  cairo_t* cr = canvas.cr();
  // String, knot, then body: each later part hides the joint of the one before. The body reaches
  // down to y 73 and so covers the knot's tip at 70.
  shape::smoothOpen(cr, {{50, 76}, {44, 86}, {54, 92}, {48, 100}});
  paint::outline(cr, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 44, 78);
  cairo_line_to(cr, 56, 78);
  cairo_line_to(cr, 50, 70);
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = 3, .gloss = false});
  shape::ellipse(cr, 50, 38, 30, 35);
  paint::cartoon(cr, colour, {.outlineWidth = 4});
  shape::ellipse(cr, 40, 26, 7, 11);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
  return canvas;
}

// The floating pictures of the main menu: the bubble and the four balloons it turns into.
void writeBalloons(AssetOutput& output) {
  output.writePng("scenes/mainMenu/5.png", bubble());
  const Rgb colours[] = {palette::kCherry, palette::kSunshine, palette::kSky, palette::kMint};
  // File numbers start at 1, so balloon-1 is cherry and balloon-4 is mint. The loop's limit must
  // match the number of colours.
  for (int i = 0; i < 4; ++i)
    output.writePng("scenes/mainMenu/balloon-" + std::to_string(i + 1) + ".png",
                    balloon(colours[i]));
}

const ModuleRegistration kRegistration("main-menu-balloons", writeBalloons);
}  // namespace
