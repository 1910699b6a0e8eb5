/*
 * Paints a candle from a table row that gives its colour, stripes and holder. The layers go from
 * back to front: shadow, body, stripes clipped to the body, highlight and outline, wick, and last
 * the holder, which covers the candle's foot. The sizes of stripes and holder follow from the
 * candle's width or height, so one drawing serves both the cake and the small icons. The flame is
 * not part of it and is drawn separately.
 */
#include <cmath>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cake/CakeShape.h"

namespace cake {
namespace {
enum class Stripes { none, spiral, dots, rings };
enum class Holder { none, rosette, star, flower, heart, leaves, cup };

// Candle 0 is the plain one; 1 to 6 go round the colour wheel, each on its own holder.
struct CandleLook {
  Rgb colour;
  Stripes stripes;
  Holder holder;
};
// The index is the candle's number, so changing the order of rows changes which candle each number
// shows.
constexpr CandleLook kLooks[kChoices + 1] = {{palette::kCream, Stripes::none, Holder::none},
                                             {palette::kPink, Stripes::spiral, Holder::rosette},
                                             {palette::kSunshine, Stripes::dots, Holder::star},
                                             {palette::kMint, Stripes::spiral, Holder::flower},
                                             {palette::kSky, Stripes::rings, Holder::heart},
                                             {palette::kGrape, Stripes::dots, Holder::leaves},
                                             {palette::kTangerine, Stripes::rings, Holder::cup}};

void stripes(cairo_t* cr, Stripes kind, double x, double top, double base, double w) {
  const double h = base - top;
  switch (kind) {
    case Stripes::none:
      return;
    case Stripes::spiral:
      // The bands slope up to the right. The first starts a whole width above the top, yet its
      // lower left corner still reaches top + 0.15 w, so the pattern runs off the upper edge.
      for (double y = top - w; y < base; y += w * 0.9) {
        cairo_move_to(cr, x - w / 2, y + w * 0.8);
        cairo_line_to(cr, x + w / 2, y);
        cairo_line_to(cr, x + w / 2, y + w * 0.35);
        cairo_line_to(cr, x - w / 2, y + w * 1.15);
        cairo_close_path(cr);
      }
      break;
    case Stripes::dots:
      for (double y = top + h * 0.15; y < base; y += h * 0.22)
        shape::ellipse(cr, x + ((int(y) % 2) ? -w * 0.15 : w * 0.15), y, w * 0.2, w * 0.2);
      break;
    case Stripes::rings:
      // Rings start at 0.2, 0.45, 0.7 and 0.95 of the height; the last would end at 1.03, below
      // the base, and relies on the caller's clip.
      for (double y = top + h * 0.2; y < base; y += h * 0.25)
        cairo_rectangle(cr, x - w / 2, y, w, h * 0.08);
      break;
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
}

void holder(cairo_t* cr, Holder kind, double x, double base, double w, Rgb colour, double line) {
  const double s = w * 1.1;
  switch (kind) {
    case Holder::none:
      return;
    case Holder::rosette:
      shape::blob(cr, x, base, s, s * 0.55, 6, 0.15);
      break;
    case Holder::star:
      shape::star(cr, x, base - s * 0.1, s * 1.05, s * 0.5, 5);
      break;
    case Holder::flower:
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * 3.14159265 / 5;
        shape::ellipse(cr, x + s * 0.75 * std::cos(a), base + s * 0.3 * std::sin(a), s * 0.42,
                       s * 0.32);
        // Painting inside the loop gives each petal its own outline. This case then returns, since
        // the shared paint at the end is for holders that leave a single path.
        paint::cartoon(cr, colour.shade(0.35), {.outlineWidth = line * 0.7});
      }
      shape::ellipse(cr, x, base, s * 0.3, s * 0.22);
      paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.6});
      return;
    case Holder::heart:
      shape::heart(cr, x, base + s * 0.05, s * 1.9);
      break;
    case Holder::leaves:
      shape::ellipse(cr, x - s * 0.6, base, s * 0.75, s * 0.3);
      shape::ellipse(cr, x + s * 0.6, base, s * 0.75, s * 0.3);
      paint::cartoon(cr, palette::kLeaf, {.outlineWidth = line * 0.7});
      return;
    case Holder::cup:
      cairo_move_to(cr, x - s * 0.9, base - s * 0.5);
      cairo_line_to(cr, x + s * 0.9, base - s * 0.5);
      cairo_line_to(cr, x + s * 0.6, base + s * 0.3);
      cairo_line_to(cr, x - s * 0.6, base + s * 0.3);
      cairo_close_path(cr);
      break;
  }
  paint::cartoon(cr, colour.shade(0.35), {.outlineWidth = line * 0.7});
}
}  // namespace

void candle(cairo_t* cr, int n, double x, double baseY, double topY, double line) {
  // The remainder takes 7 back to the plain candle; n must not be negative, as the remainder would
  // be too.
  const CandleLook& look = kLooks[n % (kChoices + 1)];
  // Wide enough to read as a candle on the cake from across the table.
  const double w = (baseY - topY) * 0.45;
  paint::softShadow(cr, x, baseY, w * 1.1, w * 0.3);
  shape::roundedBox(cr, x - w / 2, topY, w, baseY - topY, w * 0.3);
  paint::fillVertical(cr, look.colour.shade(0.2), look.colour.shade(-0.1));
  cairo_save(cr);
  // The clip uses up the body's path, which is why the same box is built again below for the
  // highlight and outline.
  cairo_clip(cr);
  stripes(cr, look.stripes, x, topY, baseY, w);
  // The clip has to go before the outline, which would lose its outer half, and before the wick
  // and holder, which reach outside the body.
  cairo_restore(cr);
  shape::roundedBox(cr, x - w / 2, topY, w, baseY - topY, w * 0.3);
  paint::highlight(cr, 0.35);
  paint::outline(cr, line);
  cairo_new_path(cr);
  // On the cake the candle is 18 wide, so the wick rises 6.3 above the top, past the flame's base
  // at 4 above it.
  cairo_move_to(cr, x, topY);
  cairo_line_to(cr, x, topY - w * 0.35);
  paint::outline(cr, line * 0.7);
  cairo_new_path(cr);
  holder(cr, look.holder, x, baseY, w, look.colour, line);
}

}  // namespace cake
