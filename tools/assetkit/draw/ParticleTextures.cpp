/*
 * Draws each white shape centred in a transparent square and takes its measures from the side
 * length, so a texture keeps its proportions at different sizes.
 */
#include "draw/ParticleTextures.h"

#include <cmath>
#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace particleTexture {

Canvas spark(int size) {
  Canvas canvas(size, size);
  paint::glow(canvas.cr(), size / 2.0, size / 2.0, size / 2.0, palette::kWhite);
  return canvas;
}

Canvas star(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0;
  // Painted first, so the star lies over its glow.
  paint::glow(cr, c, c, c, palette::kWhite.withAlpha(0.5));
  shape::star(cr, c, c, c * 0.86, c * 0.4, 5);
  paint::fillRadial(cr, palette::kWhite, palette::kWhite.shade(-0.12));
  cairo_new_path(cr);
  return canvas;
}

Canvas snowflake(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  const double c = size / 2.0, arm = size * 0.42;
  paint::glow(cr, c, c, c, palette::kWhite.withAlpha(0.4));
  // The six arms stand 60 degrees apart and are gathered in one path, stroked in one go after the
  // loop.
  for (int i = 0; i < 6; ++i) {
    const double angle = i * std::numbers::pi / 3;
    const double dx = std::cos(angle), dy = std::sin(angle);
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + dx * arm, c + dy * arm);
    // Two barbs leave each arm at 60 % of its length, 0.6 radians (about 34 degrees) to either
    // side, and are 30 % of the arm long.
    const double bx = c + dx * arm * 0.6, by = c + dy * arm * 0.6;
    for (double side : {-0.6, 0.6}) {
      const double sideAngle = angle + side;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(sideAngle) * arm * 0.3, by + std::sin(sideAngle) * arm * 0.3);
    }
  }
  // A size of 64 gives lines about 4.6 wide; below 21 the minimum of 1.5 takes over, so small
  // flakes keep visible arms.
  paint::outline(cr, std::max(1.5, size / 14.0), palette::kWhite);
  cairo_new_path(cr);
  return canvas;
}

Canvas heart(int size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  shape::heart(cr, size / 2.0, size / 2.0, size * 0.86);
  paint::fillRadial(cr, palette::kWhite, palette::kWhite.shade(-0.15));
  cairo_new_path(cr);
  return canvas;
}

}  // namespace particleTexture
