/*
 * Centres a scaled design box on a new canvas and divides the line width by the scale, so outlines
 * come out linePixels wide.
 */
#include "modules/cleaning/Wardrobe.h"

namespace wardrobe {

Canvas render(Design design, int n, double boxWidth, double boxHeight, int width, int height,
              double scale, double linePixels) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, (width - boxWidth * scale) / 2, (height - boxHeight * scale) / 2);
  cairo_scale(cr, scale, scale);
  design(cr, n, linePixels / scale);
  return canvas;
}

}  // namespace wardrobe
