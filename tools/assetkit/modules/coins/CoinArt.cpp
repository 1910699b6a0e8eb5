/*
 * Draws a coin in layers, from the rim inwards to the star and a highlight, narrowing them by the
 * width fraction so that the coin appears to turn.
 */
#include "modules/coins/CoinArt.h"

#include <algorithm>
#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"

void drawCoin(cairo_t* cr, double cx, double cy, double radius, double widthFraction) {
  // Seen edge on, the coin keeps 14% of its radius as thickness: radius 32 at fraction 0 still
  // gives 4.48.
  const double rx = std::max(radius * widthFraction, radius * 0.14);
  const double rim = std::max(2.0, radius * 0.08);
  shape::ellipse(cr, cx, cy, rx, radius);
  paint::fillVertical(cr, palette::kSunshine.shade(0.2), palette::kGold.shade(-0.25));
  paint::outline(cr, rim);
  cairo_new_path(cr);
  // Returning here also keeps a zero fraction away from cairo_scale, which needs a matrix it can
  // invert.
  if (widthFraction < 0.25) return;
  shape::ellipse(cr, cx, cy, rx * 0.76, radius * 0.76);
  paint::fillVertical(cr, palette::kGold.shade(-0.1), palette::kSunshine.shade(0.1));
  paint::outline(cr, rim * 0.6, palette::kGold.shade(-0.45));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, widthFraction, 1);
  shape::star(cr, 0, radius * 0.03, radius * 0.48, radius * 0.22, 5);
  cairo_restore(cr);
  paint::fillVertical(cr, palette::kWhite.shade(-0.02), palette::kSunshine.shade(0.4));
  paint::outline(cr, rim * 0.5, palette::kGold.shade(-0.45));
  cairo_new_path(cr);
  shape::ellipse(cr, cx - rx * 0.35, cy - radius * 0.45, rx * 0.22, radius * 0.12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
}
