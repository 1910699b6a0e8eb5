#include "modules/kitchen/CuttingTools.h"

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/kitchen/KitchenArt.h"

namespace kitchen {

void knife(cairo_t* cr, double line) {
  paint::softShadow(cr, 100, 64, 96, 5, 0.2);
  // Drawn handle-left and mirrored, so that the tip ends up at the left.
  cairo_save(cr);
  cairo_translate(cr, kKnifeWidth, 0);
  cairo_scale(cr, -1, 1);
  cairo_move_to(cr, 96, 14);
  cairo_line_to(cr, 206, 14);
  cairo_curve_to(cr, 226, 16, 236, 30, 236, 46);
  cairo_curve_to(cr, 200, 56, 150, 58, 96, 58);
  cairo_close_path(cr);
  paint::fillVertical(cr, kSteel.shade(0.6), kSteel.shade(-0.15));
  paint::highlight(cr, 0.6);
  paint::outline(cr, line);
  cairo_new_path(cr);
  // The sharpened edge shines a little brighter than the blade.
  cairo_move_to(cr, 104, 50);
  cairo_curve_to(cr, 150, 50, 196, 48, 226, 42);
  stroke(cr, line * 0.6, palette::kWhite.withAlpha(0.8));
  shape::roundedBox(cr, 84, 10, 16, 52, 5);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.8});
  shape::roundedBox(cr, 6, 16, 82, 40, 18);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  for (double x : {28.0, 62.0}) {
    shape::ellipse(cr, x, 36, 5, 5);
    paint::cartoon(cr, palette::kSilver, {.outlineWidth = line * 0.5, .gloss = false});
  }
  cairo_restore(cr);
}

void cuttingBoard(cairo_t* cr, double line) {
  paint::softShadow(cr, 170, 158, 160, 12, 0.3);
  // The board's thickness shows as a darker front face under the top.
  shape::roundedBox(cr, 8, 26, 324, 134, 34);
  paint::cartoon(cr, kWood.shade(-0.25), {.outlineWidth = line, .gloss = false});
  shape::roundedBox(cr, 8, 10, 324, 130, 34);
  paint::fillVertical(cr, kWood.shade(0.3), kWood.shade(0.05));
  paint::outline(cr, line);
  cairo_new_path(cr);
  for (double y : {42.0, 70.0, 100.0}) {
    shape::smoothOpen(cr, {{40, y}, {110, y - 5}, {190, y + 4}, {250, y - 2}});
    stroke(cr, line * 0.5, kWood.shade(-0.12));
  }
  shape::ellipse(cr, 300, 58, 11, 11);
  fill(cr, kWood.shade(-0.5));
  shape::ellipse(cr, 300, 58, 11, 11);
  paint::outline(cr, line * 0.7);
  cairo_new_path(cr);
}

// Turned so that the blade points up and fills the slot's diagonal.
Canvas knifeSlot() {
  return slotPicture(kKnifeWidth, kKnifeHeight, knife, 40);
}

Canvas boardSlot() {
  return slotPicture(kBoardWidth, kBoardHeight, cuttingBoard);
}

}  // namespace kitchen
