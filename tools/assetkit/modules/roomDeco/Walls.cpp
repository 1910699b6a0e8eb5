/*
 * Draws the wallpaper, its framed swatch and the paint roller, all from one set of repeating
 * motifs. Each motif only adds shapes to the current path; motifTiles lays them out in a grid and
 * fills them together. The wall and swatch put that grid over a tinted ground, while the roller
 * lays it in white over the choice's hue. The tiles run past the area asked for, so callers rely
 * on a clip or the canvas edge to trim them.
 */
#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/roomDeco/RoomChoices.h"
#include "modules/roomDeco/RoomLayout.h"

namespace room {
namespace {
constexpr double kCell = 64;

// Here n must be 1 to 6, since it indexes kHues directly: 4 gives kHues[3], the mint. There is no
// entry for 0.
Rgb paper(int n) {
  return kHues[n - 1].shade(0.72);
}
Rgb ink(int n) {
  return kHues[n - 1].shade(0.35);
}

// One repeat of the choice's pattern, centred on (cx, cy), about `size` across: hearts,
// stripes, dots, a lattice of leaves, clouds with a star, and zigzags.
void motif(cairo_t* cr, int n, double cx, double cy, double size) {
  switch (n) {
    case 1:
      shape::heart(cr, cx, cy, size * 0.34);
      break;
    case 2:
      // The bar is as tall as the cell, so stacked cells join into unbroken stripes: at size 64,
      // 19.2 wide with gaps of 44.8.
      cairo_rectangle(cr, cx - size * 0.5, cy - size * 0.5, size * 0.3, size);
      break;
    case 3:
      shape::ellipse(cr, cx, cy, size * 0.14, size * 0.14);
      // The second shape sits on the cell's lower right corner, so it falls midway between four
      // neighbours and is drawn by just one of them.
      shape::ellipse(cr, cx + size * 0.5, cy + size * 0.5, size * 0.08, size * 0.08);
      break;
    case 4:
      shape::ellipse(cr, cx, cy, size * 0.1, size * 0.22);
      shape::ellipse(cr, cx + size * 0.5, cy + size * 0.5, size * 0.22, size * 0.1);
      break;
    case 5:
      shape::blob(cr, cx, cy, size * 0.3, size * 0.16, 5, 0.15);
      shape::star(cr, cx + size * 0.5, cy + size * 0.5, size * 0.12, size * 0.05, 5);
      break;
    default:
      // The band starts and ends at the same height on the cell's sides, so neighbours join into
      // one continuous zigzag.
      cairo_move_to(cr, cx - size * 0.5, cy);
      cairo_line_to(cr, cx - size * 0.25, cy - size * 0.16);
      cairo_line_to(cr, cx, cy);
      cairo_line_to(cr, cx + size * 0.25, cy - size * 0.16);
      cairo_line_to(cr, cx + size * 0.5, cy);
      cairo_line_to(cr, cx + size * 0.5, cy + size * 0.1);
      cairo_line_to(cr, cx + size * 0.25, cy - size * 0.06);
      cairo_line_to(cr, cx, cy + size * 0.1);
      cairo_line_to(cr, cx - size * 0.25, cy - size * 0.06);
      cairo_line_to(cr, cx - size * 0.5, cy + size * 0.1);
      cairo_close_path(cr);
      break;
  }
}

void pattern(cairo_t* cr, int n, double width, double height, double cell) {
  cairo_rectangle(cr, 0, 0, width, height);
  paint::fillVertical(cr, paper(n).shade(0.2), paper(n).shade(-0.05));
  // Without this the ground's rectangle would still be in the path and be filled with the motif
  // colour too.
  cairo_new_path(cr);
  motifTiles(cr, n, width, height, cell, ink(n).withAlpha(0.45));
}
}  // namespace

void motifTiles(cairo_t* cr, int n, double width, double height, double cell, Rgb colour) {
  // Going one cell beyond the far edges covers a last partial repeat: width 640 with cell 64 gives
  // centres 32, 96 and so on to 672.
  for (double y = cell / 2; y < height + cell; y += cell)
    for (double x = cell / 2; x < width + cell; x += cell) motif(cr, n, x, y, cell);
  // A single fill for the whole grid keeps a translucent colour even where shapes touch or
  // overlap.
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill(cr);
}

// The line width is unnamed because nothing here is outlined; the parameter keeps the signature
// the other decorations share.
void wall(cairo_t* cr, int n, double) {
  pattern(cr, n, kWallWidth, kWallHeight, kCell);
  // The middle of the room, where the cake stands, is lit.
  cairo_arc(cr, 320, 400, 330, 0, 2 * M_PI);
  paint::fillRadial(cr, palette::kWhite.withAlpha(0.45), palette::kWhite.withAlpha(0));
  cairo_new_path(cr);
  cairo_save(cr);
  // Clearing erases colour and alpha alike, leaving a real hole. It must follow the light, which
  // would otherwise tint the opening; the restore brings back normal painting.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  shape::roundedBox(cr, kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, 18);
  cairo_fill(cr);
  cairo_restore(cr);
}

void wallSwatch(cairo_t* cr, int n, double line) {
  cairo_save(cr);
  shape::roundedBox(cr, 6, 6, 128, 128, 24);
  cairo_clip(cr);
  pattern(cr, n, 140, 140, 46);
  cairo_restore(cr);
  // Clipping used up the first path, and the frame is stroked after the restore so that its outer
  // half is not cut off.
  shape::roundedBox(cr, 6, 6, 128, 128, 24);
  paint::outline(cr, line * 2.4, kHues[n - 1]);
  paint::outline(cr, line);
  cairo_new_path(cr);
}

void paintRoller(cairo_t* cr, int n, double line) {
  shape::smoothOpen(cr, {{124, 44}, {132, 70}, {70, 80}, {70, 96}});
  paint::outline(cr, line * 2.6);
  paint::outline(cr, line * 1.2, palette::kSilver);
  cairo_new_path(cr);
  shape::roundedBox(cr, 58, 92, 24, 44, 10);
  paint::cartoon(cr, palette::kChocolate.shade(0.2), {.outlineWidth = line});
  shape::roundedBox(cr, 8, 20, 116, 46, 20);
  paint::cartoon(cr, kHues[n - 1], {.outlineWidth = line});
  cairo_save(cr);
  shape::roundedBox(cr, 8, 20, 116, 46, 20);
  cairo_clip(cr);
  motifTiles(cr, n, 140, 140, 30, palette::kWhite.withAlpha(0.6));
  cairo_restore(cr);
}

}  // namespace room
