/*
 * Draws a cake mould in layers, and the cake turned out of it, from one shared set of dimensions.
 * The layers have to be drawn back, filling, front, because the front wall hides the lower part of
 * what is inside. One wall outline serves as the mould's front and as the side of the turned-out
 * cake, so the cake keeps the shape of its mould.
 */
#include "modules/bake/Moulds.h"

#include <numbers>

#include "draw/Paint.h"
#include "draw/Rgb.h"
#include "draw/Shapes.h"
#include "modules/kitchen/KitchenArt.h"

namespace bake {
namespace {
constexpr double kPi = std::numbers::pi;
// The opening is an ellipse around (120, 64), spanning x 12 to 228 and y 38 to 90; the wall ends
// near y = 206.
constexpr double kCx = 120, kRimY = 64, kRx = 108, kRy = 26, kBottom = 206;
constexpr Rgb kBakedCake = Rgb::hex(0x9a5a34);

const Rgb kColourOf[kColours] = {palette::kCherry, palette::kSunshine, palette::kMint,
                                 palette::kSky,    palette::kGrape,    palette::kBubblegum};

// Colours count from 1, so colour 1 takes entry 0. Adding kColours before the remainder lets 0
// wrap to the last entry instead of giving a negative index.
Rgb colourOf(int colour) {
  return kColourOf[(colour - 1 + kColours) % kColours];
}

void frontPath(cairo_t* cr) {
  cairo_move_to(cr, kCx - kRx, kRimY);
  cairo_save(cr);
  cairo_translate(cr, kCx, kRimY);
  cairo_scale(cr, kRx, kRy);
  // With y pointing down, going backwards from pi to 0 passes through the bottom of the circle, so
  // this is the near half of the rim, from left to right. The scale is undone before anything is
  // stroked, or the line would be squashed with the ellipse.
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_line_to(cr, kCx + kRx - 8, kBottom - 14);
  // The control points lie at y = 210 but the curve only gets three quarters of the way there from
  // 192, to about 205.5.
  cairo_curve_to(cr, kCx + kRx - 20, kBottom + 4, kCx - kRx + 20, kBottom + 4, kCx - kRx + 8,
                 kBottom - 14);
  cairo_close_path(cr);
}

// The mark of each colour, repeated along the wall; clipped to it by the caller.
void pattern(cairo_t* cr, int colour, double line) {
  // The marks are laid out for a rim at y = 40 and moved down to the real one. The shift stays in
  // force on return, so the caller has to save and restore around this call.
  cairo_translate(cr, 0, kRimY - 40);
  const Rgb mark = colour == 2 ? palette::kTangerine : palette::kWhite;
  switch (colour) {
    case 1:
      for (int i = 0; i < 7; ++i)
        for (int row = 0; row < 2; ++row) {
          // The second row is shifted by 16, half the spacing, so its dots sit between those of
          // the first.
          shape::ellipse(cr, 24 + i * 32 + row * 16, 104 + row * 36, 8, 8);
          kitchen::fill(cr, mark);
        }
      break;
    case 2:
      for (int i = 0; i < 9; ++i) cairo_rectangle(cr, 8 + i * 26, 40, 12, 150);
      kitchen::fill(cr, mark.withAlpha(0.8));
      break;
    case 3:
      cairo_move_to(cr, 0, 120);
      for (int i = 0; i < 13; ++i) cairo_line_to(cr, 10 + i * 20, i % 2 ? 104 : 136);
      kitchen::stroke(cr, 9, mark);
      break;
    case 4:
      for (int i = 0; i < 5; ++i) {
        shape::star(cr, 30 + i * 45, 118 + (i % 2) * 20, 15, 7, 5);
        paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.6, .gloss = false});
      }
      break;
    case 5:
      for (int i = 0; i < 5; ++i) {
        shape::heart(cr, 30 + i * 45, 120 + (i % 2) * 18, 26);
        paint::cartoon(cr, palette::kPink, {.outlineWidth = line * 0.6, .gloss = false});
      }
      break;
    // Colour 6, and any number outside 1 to 5, gets a row of half discs hanging from y = 150.
    default:
      for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, 12 + i * 27, 150, 13, 0, kPi);
        kitchen::fill(cr, mark.withAlpha(0.85));
      }
  }
}
}  // namespace

void mouldBack(cairo_t* cr, double line) {
  paint::softShadow(cr, kCx, kBottom + 4, kRx * 0.9, 10, 0.3);
  shape::ellipse(cr, kCx, kRimY, kRx, kRy);
  paint::fillVertical(cr, kitchen::kSteel.shade(-0.35), kitchen::kSteel.shade(0.2));
  paint::outline(cr, line);
  cairo_new_path(cr);
}

void mouldFront(cairo_t* cr, int colour, double line) {
  frontPath(cr);
  paint::fillVertical(cr, colourOf(colour).shade(0.25), colourOf(colour).shade(-0.15));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The pattern replaces the current path, and cairo's save and restore do not cover paths, so the
  // wall is copied here and put back for the highlight and the outline. It is put back after the
  // pattern's shift is undone, since the copy is in the unshifted coordinates.
  cairo_path_t* wall = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  pattern(cr, colour, line);
  cairo_restore(cr);
  cairo_append_path(cr, wall);
  cairo_path_destroy(wall);
  paint::highlight(cr, 0.4);
  cairo_restore(cr);
  // Outlined once the clip is gone; inside it the outer half of the line would be cut off.
  paint::outline(cr, line);
  cairo_new_path(cr);
  // The rolled rim along the front.
  cairo_save(cr);
  cairo_translate(cr, kCx, kRimY);
  cairo_scale(cr, kRx, kRy);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  paint::outline(cr, line * 2.6);
  paint::outline(cr, line * 1.2, colourOf(colour).shade(0.45));
  cairo_new_path(cr);
}

void mouldFilling(cairo_t* cr, Filling filling, double line) {
  if (filling == Filling::none) return;
  if (filling == Filling::batter) {
    // Raw batter fills the opening to just under the rim, glossy and level.
    shape::ellipse(cr, kCx, kRimY + 4, kRx - 8, kRy - 5);
    paint::fillVertical(cr, kitchen::kMilkChocolate.shade(0.2),
                        kitchen::kMilkChocolate.shade(-0.1));
    paint::highlight(cr, 0.6);
    paint::outline(cr, line * 0.7, kitchen::kDarkChocolate);
    cairo_new_path(cr);
    return;
  }
  // Baked, the cake has risen in a dome above the rim, lighter and cracked at its crown.
  const Rgb colour = kBakedCake;
  // The flat base at y = 94 lies below the rim's lowest point, 90, so the front wall covers it.
  // The crown reaches y = 26.5, about 37 above the rim's centre.
  cairo_move_to(cr, kCx - kRx + 6, kRimY + 30);
  cairo_curve_to(cr, kCx - kRx + 4, kRimY - 60, kCx + kRx - 4, kRimY - 60, kCx + kRx - 6,
                 kRimY + 30);
  cairo_close_path(cr);
  paint::fillVertical(cr, colour.shade(0.25), colour.shade(-0.2));
  paint::highlight(cr, 0.3);
  paint::outline(cr, line);
  cairo_new_path(cr);
  shape::smoothOpen(cr, {{70, kRimY - 6}, {96, kRimY - 16}, {120, kRimY - 10}, {150, kRimY - 18}});
  kitchen::stroke(cr, line * 0.7, colour.shade(-0.45));
  shape::smoothOpen(cr, {{100, kRimY + 6}, {130, kRimY}, {160, kRimY + 6}});
  kitchen::stroke(cr, line * 0.6, colour.shade(-0.45));
}

void turnedOutCake(cairo_t* cr, double line) {
  paint::softShadow(cr, kCx, kBottom + 8, kRx * 1.25, 12, 0.3);
  shape::ellipse(cr, kCx, kBottom - 4, kRx + 24, 22);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line});
  shape::ellipse(cr, kCx, kBottom - 8, kRx - 4, 12);
  kitchen::stroke(cr, line * 0.6, palette::kSilver.withAlpha(0.7));
  // The sponge keeps the fluting the mould's wall pressed into it.
  frontPath(cr);
  paint::fillVertical(cr, kBakedCake.shade(0.3), kBakedCake.shade(-0.1));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (int i = 1; i < 9; ++i) {
    // Eight lines, 24 apart from x = 36 to 204. Each foot is drawn in to 0.92 of its distance from
    // the middle, 36 becoming about 42.7, to follow the tapering wall.
    const double x = kCx - kRx + i * kRx / 4.5;
    cairo_move_to(cr, x, kRimY + 20);
    cairo_line_to(cr, kCx + (x - kCx) * 0.92, kBottom);
  }
  kitchen::stroke(cr, line * 0.6, kBakedCake.shade(-0.4).withAlpha(0.5));
  cairo_restore(cr);
  // The flutes used up the path, so the wall is built again for its outline.
  frontPath(cr);
  paint::outline(cr, line);
  cairo_new_path(cr);
  // The crust's edge where the mould's rim was, under the risen dome.
  shape::ellipse(cr, kCx, kRimY, kRx, kRy);
  paint::cartoon(cr, kBakedCake, {.outlineWidth = line, .gloss = false});
  // The same dome as in the mould, so the cake looks unchanged once it is turned out.
  mouldFilling(cr, Filling::baked, line);
}

}  // namespace bake
