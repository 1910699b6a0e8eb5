/*
 * Shifts the drawing so that the child's centre, its y flipped, falls mid-canvas.
 */
#include "modules/cake/PartCanvas.h"

namespace parts {

Canvas partCanvas(int width, int height, double x, double y, double parentHeight) {
  Canvas canvas(width, height);
  cairo_translate(canvas.cr(), width / 2.0 - x, height / 2.0 - (parentHeight - y));
  return canvas;
}

}  // namespace parts
