#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/roomDeco/RoomChoices.h"
#include "modules/roomDeco/RoomLayout.h"

namespace room {
namespace {
// The top runs deep into the room: the guest sits behind it, seen from the waist up, and the
// cake's stand at (320, 260) has its foot on it at design y 90.
constexpr double kFront = 306;
constexpr double kHem = 364;
constexpr double kBackInset = 44;
constexpr Rgb kWood = Rgb::hex(0xc98a4b);

Rgb cloth(int n) {
  return n == 0 ? palette::kCream : kHues[n - 1].shade(0.25);
}

// The hanging cloth's lower edge from right to left, closing the path: each cover has its own
// (straight, scallops, zigzag, tassels, waves, pleats).
void hemFromRight(cairo_t* cr, int n) {
  const int bumps = 10;
  const double step = kTableWidth / bumps;
  cairo_line_to(cr, kTableWidth, kHem);
  for (int i = bumps; i > 0; --i) {
    const double x = i * step, left = x - step;
    switch (n) {
      case 2:
        cairo_curve_to(cr, x - 4, kHem + 34, left + 4, kHem + 34, left, kHem);
        break;
      case 3:
        cairo_line_to(cr, x - step / 2, kHem + 26);
        cairo_line_to(cr, left, kHem);
        break;
      case 5:
        cairo_curve_to(cr, x - step * 0.3, kHem + 20, left + step * 0.3, kHem - 14, left, kHem);
        break;
      case 6:
        cairo_line_to(cr, x - step * 0.1, kHem + 16);
        cairo_line_to(cr, left + step * 0.1, kHem + 16);
        cairo_line_to(cr, left, kHem);
        break;
      default:
        cairo_line_to(cr, left, kHem);
        break;
    }
  }
  cairo_close_path(cr);
}

void clothPath(cairo_t* cr, int n) {
  cairo_move_to(cr, kBackInset + 20, 4);
  cairo_line_to(cr, kTableWidth - kBackInset - 20, 4);
  cairo_curve_to(cr, kTableWidth - kBackInset, 4, kTableWidth, kFront - 20, kTableWidth, kFront);
  hemFromRight(cr, n);
  cairo_line_to(cr, 0, kFront);
  cairo_curve_to(cr, 0, kFront - 20, kBackInset, 4, kBackInset + 20, 4);
  cairo_close_path(cr);
}

// A stitched border round the top, so that even the plain cloth reads as cloth.
void stitches(cairo_t* cr, Rgb colour, double line) {
  cairo_move_to(cr, kBackInset + 30, 18);
  cairo_line_to(cr, kTableWidth - kBackInset - 30, 18);
  cairo_line_to(cr, kTableWidth - 20, kFront - 14);
  cairo_line_to(cr, 20, kFront - 14);
  cairo_close_path(cr);
  const double dash[] = {line * 3, line * 2};
  cairo_set_dash(cr, dash, 2, 0);
  paint::outline(cr, line * 0.6, colour.shade(-0.3).withAlpha(0.6));
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
}

void legs(cairo_t* cr, double line) {
  for (double x : {60.0, 580.0}) {
    shape::roundedBox(cr, x - 14, kHem - 20, 28, kTableHeight - kHem + 30, 8);
    paint::cartoon(cr, kWood, {.outlineWidth = line});
  }
}

void tassels(cairo_t* cr, double line) {
  for (double x = 32; x < kTableWidth; x += 64) {
    cairo_move_to(cr, x, kHem);
    cairo_line_to(cr, x, kHem + 16);
    paint::outline(cr, line * 0.8);
    cairo_new_path(cr);
    shape::ellipse(cr, x, kHem + 22, 9, 11);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.8});
  }
}

void bows(cairo_t* cr, double line) {
  for (double x : {160.0, 480.0}) {
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, x, kFront + 24);
      cairo_line_to(cr, x + side * 30, kFront + 10);
      cairo_line_to(cr, x + side * 30, kFront + 38);
      cairo_close_path(cr);
      paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8});
    }
    shape::ellipse(cr, x, kFront + 24, 8, 8);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8});
  }
}

void ribbonBand(cairo_t* cr, double line) {
  cairo_rectangle(cr, 0, kFront + 16, kTableWidth, 18);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = line * 0.8});
}

// The cover's pattern repeats every `cell` units.
void coveredTable(cairo_t* cr, int n, double line, double cell) {
  legs(cr, line);
  const Rgb colour = cloth(n);
  clothPath(cr, n);
  paint::fillVertical(cr, colour.shade(0.25), colour.shade(-0.15));
  cairo_save(cr);
  cairo_clip(cr);
  if (n > 0) motifTiles(cr, n, kTableWidth, kTableHeight, cell, palette::kWhite.withAlpha(0.6));
  // The top lies flat in the light; the cloth turns darker where it falls.
  cairo_rectangle(cr, 0, kFront, kTableWidth, kTableHeight);
  cairo_set_source_rgba(cr, 0.3, 0.1, 0.05, 0.16);
  cairo_fill(cr);
  cairo_restore(cr);
  stitches(cr, colour, line);
  clothPath(cr, n);
  paint::outline(cr, line);
  cairo_new_path(cr);
  cairo_move_to(cr, 2, kFront);
  cairo_line_to(cr, kTableWidth - 2, kFront);
  paint::outline(cr, line * 0.8, colour.shade(-0.4));
  cairo_new_path(cr);
  if (n == 4) tassels(cr, line);
  if (n == 5) bows(cr, line);
  if (n == 6) ribbonBand(cr, line);
}
}  // namespace

void table(cairo_t* cr, int n, double line) {
  coveredTable(cr, n, line, 56);
}

void tableItem(cairo_t* cr, int n, double line) {
  coveredTable(cr, n, line, 128);
}

}  // namespace room
