/*
 * Paints the cook's clothes, neck and piping bag, each on its own canvas that is handed back to
 * the caller. A part is built back to front: a path is laid in the cairo context, filled,
 * decorated under a clip where details must stay inside, then outlined. That path is shared state:
 * cairo_save and cairo_restore leave it alone, but a clip or a plain fill uses it up, so a shape
 * needed again is laid twice or copied first.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/characters/CookParts.h"
#include "modules/characters/LimbParts.h"

namespace cook {
namespace {
constexpr Rgb kCheckDark = Rgb::hex(0x3a3448);
constexpr Rgb kClog = Rgb::hex(0x2f2433);

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void jacketButton(cairo_t* cr, double x, double y) {
  shape::ellipse(cr, x, y, 17, 17);
  paint::cartoon(cr, kPiping, {.outlineWidth = 4});
  for (double dx : {-5.0, 5.0}) shape::ellipse(cr, x + dx, y, 3, 3);
  setColour(cr, palette::kOutline);
  cairo_fill(cr);
}

// Lays the path and paints nothing, so jacket() can use it once for the fill and clip and again
// for the outline. The points mirror about x = 240: 452 on the right pairs with 480 - 452 = 28 on
// the left, so move both together.
void jacketOutline(cairo_t* cr) {
  shape::smoothClosed(cr, {{240, 22},
                           {330, 26},
                           {410, 50},
                           {452, 110},
                           {450, 260},
                           {462, 480},
                           {462, 592},
                           {400, 612},
                           {240, 616},
                           {80, 612},
                           {18, 592},
                           {18, 480},
                           {30, 260},
                           {28, 110},
                           {70, 50},
                           {150, 26}});
}
}  // namespace

Canvas jacket() {
  Canvas canvas(480, 620);
  cairo_t* cr = canvas.cr();
  jacketOutline(cr);
  paint::fillVertical(cr, kJacket, kJacket.shade(-0.14));
  paint::highlight(cr, 0.35);
  cairo_save(cr);
  // The hem band reaches from y 586 to 626, past the lowest outline point at 616; the clip trims
  // it to the rounded hem.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 586, 480, 40);
  setColour(cr, kPiping);
  cairo_fill(cr);
  cairo_restore(cr);
  // Clipping used up the first path. The outline waits until after cairo_restore, or the clip
  // would cut off the outer half of its line.
  jacketOutline(cr);
  paint::outline(cr, 6);
  cairo_new_path(cr);
  // The double-breasted flap and its two rows of buttons; one button is missing, the cook
  // gets it sewn on while getting ready.
  shape::smoothOpen(cr, {{236, 40}, {284, 110}, {292, 300}, {292, 590}});
  paint::outline(cr, 4, kJacket.shade(-0.35));
  cairo_new_path(cr);
  for (double y : {260.0, 389.0, 520.0}) jacketButton(cr, 193, y);
  for (double y : {260.0, 520.0}) jacketButton(cr, 287, y);
  for (double dx : {-4.0, 4.0})
    for (double dy : {-4.0, 4.0}) shape::ellipse(cr, 287 + dx, 389 + dy, 2, 2);
  setColour(cr, kJacket.shade(-0.45));
  cairo_fill(cr);
  // The red scarf knotted at the collar.
  shape::smoothClosed(cr, {{198, 40}, {282, 40}, {266, 118}, {240, 150}, {214, 118}});
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  shape::roundedBox(cr, 160, 6, 160, 46, 23);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  for (auto [x, y] : {std::pair{190.0, 28.0}, {290.0, 28.0}, {240.0, 90.0}, {226.0, 118.0}})
    shape::ellipse(cr, x, y, 6, 6);
  setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
  return canvas;
}

Canvas shoulder() {
  return limb::shoulderCap(
      200, 160, 72, 44,
      // The sleeve's colour at its top, fading out over the sleeve below the sleeve's round top,
      // so that no edge of the shoulder shows across the arm.
      [](cairo_t* cr) {
        // The cap's centre is at y 80 and its half height is 44, so the fade ends at 124, exactly
        // on the lower edge. The colour has to match the one upperSleeve() starts with at its top,
        // cloth.shade(0.2), for the two to blend.
        paint::fillBetween(cr, 108, kJacket.shade(0.2), 124, kJacket.shade(0.2).withAlpha(0));
      },
      kJacket.withAlpha(0));
}

Canvas neck() {
  Canvas canvas(150, 170);
  limb::neck(canvas.cr(), 15, 6, 120, 158, 40, 90, kSkin);
  return canvas;
}

Canvas trousers() {
  Canvas canvas(300, 220);
  cairo_t* cr = canvas.cr();
  for (double x : {70.0, 158.0}) shape::roundedBox(cr, x, -20, 74, 200, 20);
  // Kept for the outline, because the clip uses up the path. cairo_append_path copies the points
  // back, and the copy must be freed with cairo_path_destroy.
  cairo_path_t* legs = cairo_copy_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 15; ++column)
      if ((row + column) % 2 == 0) cairo_rectangle(cr, column * 20, row * 20, 20, 20);
  setColour(cr, kCheckDark);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, legs);
  cairo_path_destroy(legs);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  for (double x : {100.0, 200.0}) {
    shape::ellipse(cr, x, 186, 64, 30);
    paint::cartoon(cr, kClog, {.outlineWidth = 5});
  }
  return canvas;
}

Canvas pipingBag() {
  Canvas canvas(130, 210);
  cairo_t* cr = canvas.cr();
  auto bagPath = [cr] {
    // No wider at the top than the fist round it, so no corner shows beside the hand.
    cairo_move_to(cr, 20, 40);
    cairo_curve_to(cr, 26, 100, 48, 158, 56, 180);
    cairo_line_to(cr, 74, 180);
    cairo_curve_to(cr, 82, 158, 104, 100, 110, 40);
    cairo_close_path(cr);
  };
  bagPath();
  paint::fillVertical(cr, palette::kWhite, palette::kCream);
  cairo_save(cr);
  cairo_clip(cr);
  shape::smoothClosed(cr, {{0, 96}, {40, 84}, {80, 100}, {130, 86}, {130, 210}, {0, 210}});
  paint::fillVertical(cr, palette::kSunshine.shade(0.2), palette::kGold);
  cairo_new_path(cr);
  cairo_restore(cr);
  bagPath();
  paint::highlight(cr, 0.5);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  shape::roundedBox(cr, 36, 8, 58, 40, 14);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
  // The nozzle starts at y 176, 4 above the bag's end, so its top covers the joint; it narrows
  // evenly about x = 65, the middle of the canvas.
  cairo_move_to(cr, 52, 176);
  cairo_line_to(cr, 78, 176);
  cairo_line_to(cr, 71, 206);
  cairo_line_to(cr, 59, 206);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = 4});
  return canvas;
}

}  // namespace cook
