/*
 * Fills and strokes paths for the cleaning pictures and scales whole drawings down to slot icons.
 */
#include "modules/cleaning/CleaningArt.h"

#include "draw/Paint.h"

namespace cleaning {

void fill(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(cr);
}

void tube(cairo_t* cr, double width, Rgb colour, double line) {
  paint::outline(cr, width + 2 * line);
  paint::outline(cr, width, colour);
  paint::outline(cr, width * 0.3, colour.shade(0.4));
  cairo_new_path(cr);
}

Canvas toolIcon(int width, int height, double iconLine,
                const std::function<void(cairo_t*, double line)>& draw) {
  const double scale = kToolIcon / double(height);
  Canvas canvas(kToolIcon, kToolIcon);
  // Shifting before scaling keeps the offset in icon points: a 160 x 250 drawing scales by 0.384
  // to 61.44 wide, so it moves 17.28 right.
  cairo_translate(canvas.cr(), (kToolIcon - width * scale) / 2, 0);
  cairo_scale(canvas.cr(), scale, scale);
  draw(canvas.cr(), iconLine / scale);
  return canvas;
}

}  // namespace cleaning
