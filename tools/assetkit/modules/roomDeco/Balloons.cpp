#include <utility>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/roomDeco/RoomChoices.h"
#include "modules/roomDeco/RoomLayout.h"

namespace room {
namespace {
constexpr shape::Point kKnot = {100, 410};

// Each set has its own shape: round, heart, star, long, striped, dotted.
void balloonShape(cairo_t* cr, int n, double cx, double cy, double size) {
  switch (n) {
    case 2:
      shape::heart(cr, cx, cy, size * 2.1);
      break;
    case 3:
      shape::star(cr, cx, cy, size * 1.15, size * 0.62, 5);
      break;
    case 4:
      shape::ellipse(cr, cx, cy, size * 0.62, size * 1.25);
      break;
    default:
      shape::ellipse(cr, cx, cy, size * 0.92, size * 1.05);
      break;
  }
}

void decoration(cairo_t* cr, int n, double cx, double cy, double size, double line) {
  cairo_save(cr);
  balloonShape(cr, n, cx, cy, size);
  cairo_clip(cr);
  if (n == 5) {
    cairo_rectangle(cr, cx - size, cy - size * 0.12, size * 2, size * 0.3);
    paint::flat(cr, palette::kWhite.withAlpha(0.85));
  }
  if (n == 6)
    for (auto [dx, dy] : {std::pair{-0.4, 0.3}, {0.35, -0.1}, {0.1, 0.6}, {-0.1, -0.55}})
      shape::ellipse(cr, cx + dx * size, cy + dy * size, size * 0.12, size * 0.12);
  paint::flat(cr, palette::kWhite.withAlpha(0.85));
  cairo_restore(cr);
  balloonShape(cr, n, cx, cy, size);
  paint::outline(cr, line);
  cairo_new_path(cr);
}

void balloon(cairo_t* cr, int n, double cx, double cy, Rgb colour, double line) {
  constexpr double kSize = 40;
  const double bottom = cy + kSize * (n == 4 ? 1.25 : 1.05);
  shape::smoothOpen(
      cr, {{cx, bottom}, {(cx + kKnot.x) / 2 + 6, (bottom + kKnot.y) / 2}, {kKnot.x, kKnot.y}});
  paint::outline(cr, line * 0.6, palette::kOutline.withAlpha(0.8));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 8, bottom + 8);
  cairo_line_to(cr, cx + 8, bottom + 8);
  cairo_line_to(cr, cx, bottom - 4);
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = line * 0.7, .gloss = false});
  balloonShape(cr, n, cx, cy, kSize);
  paint::cartoon(cr, colour, {.outlineWidth = line});
  decoration(cr, n, cx, cy, kSize, line);
  shape::ellipse(cr, cx - kSize * 0.35, cy - kSize * 0.45, kSize * 0.14, kSize * 0.24);
  paint::flat(cr, palette::kWhite.withAlpha(0.75));
}
}  // namespace

void balloons(cairo_t* cr, int n, double line) {
  const Rgb hue = kHues[n - 1];
  // Between the list panel and the cook, who stands just right of the box from x 122 (his head
  // and sleeve) and from x 159 below his jacket: one above the other, the lowest beside his legs.
  balloon(cr, n, 72, 62, hue, line);
  balloon(cr, n, 48, 150, hue.shade(0.3), line);
  balloon(cr, n, 104, 206, hue.shade(-0.1), line);
}

}  // namespace room
