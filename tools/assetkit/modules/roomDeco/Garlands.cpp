#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/roomDeco/RoomChoices.h"
#include "modules/roomDeco/RoomLayout.h"

namespace room {
namespace {
// Low enough that the pins stay clear of the screen's top edge and the flags' tops of the
// photo's frame, high enough that the flags' points pass above the bird on the curtain rod.
constexpr double kPinY = 20;

// The string sags by a fifth of the box's height in the middle.
double stringY(double x, double width) {
  const double t = x / width * 2 - 1;
  return kPinY + 26 * (1 - t * t);
}

// Each garland has its own flags: pennants, swallowtails, scallops, stars, hearts, squares.
void flagPath(cairo_t* cr, int n, double x, double top, double size) {
  const double half = size / 2;
  switch (n) {
    case 2:
      cairo_move_to(cr, x - half, top);
      cairo_line_to(cr, x + half, top);
      cairo_line_to(cr, x + half, top + size * 1.3);
      cairo_line_to(cr, x, top + size * 0.9);
      cairo_line_to(cr, x - half, top + size * 1.3);
      cairo_close_path(cr);
      break;
    case 3:
      cairo_move_to(cr, x - half, top);
      cairo_line_to(cr, x + half, top);
      cairo_arc(cr, x, top + size * 0.35, half, 0, M_PI);
      cairo_close_path(cr);
      break;
    case 4:
      shape::star(cr, x, top + size * 0.55, size * 0.6, size * 0.3, 5);
      break;
    case 5:
      shape::heart(cr, x, top + size * 0.5, size * 1.1);
      break;
    case 6:
      shape::roundedBox(cr, x - half, top + 4, size, size, size * 0.2);
      break;
    default:
      cairo_move_to(cr, x - half, top);
      cairo_line_to(cr, x + half, top);
      cairo_line_to(cr, x, top + size * 1.35);
      cairo_close_path(cr);
      break;
  }
}

void garlandOf(cairo_t* cr, int n, double width, int flags, double line) {
  constexpr double kSize = 42;
  shape::smoothOpen(cr, {{8, kPinY},
                         {width * 0.25, stringY(width * 0.25, width)},
                         {width * 0.5, stringY(width * 0.5, width)},
                         {width * 0.75, stringY(width * 0.75, width)},
                         {width - 8, kPinY}});
  paint::outline(cr, line * 0.8);
  cairo_new_path(cr);
  const Rgb hue = kHues[n - 1];
  const double step = (width - 28) / flags;
  for (int i = 0; i < flags; ++i) {
    const double x = 14 + step * (i + 0.5);
    flagPath(cr, n, x, stringY(x, width) - 2, kSize);
    paint::cartoon(cr, i % 2 ? palette::kWhite.shade(-0.04) : hue, {.outlineWidth = line});
    if (i % 2) {
      flagPath(cr, n, x, stringY(x, width) + 8, kSize * 0.5);
      paint::flat(cr, hue.withAlpha(0.8));
    }
  }
  for (double x : {8.0, width - 8}) {
    shape::ellipse(cr, x, kPinY, 8, 8);
    paint::cartoon(cr, palette::kGold, {.outlineWidth = line * 0.8});
  }
}
}  // namespace

void garland(cairo_t* cr, int n, double line) {
  garlandOf(cr, n, kGarlandWidth, 9, line);
}

void garlandPiece(cairo_t* cr, int n, double line) {
  garlandOf(cr, n, kGarlandPieceWidth, 3, line);
}

}  // namespace room
