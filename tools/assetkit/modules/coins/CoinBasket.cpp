#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/coins/CoinArt.h"

namespace {
// A wicker basket heaped with coins; the bar with the total is centred 11.5 points above
// its bottom edge, so the basket leaves room for it there.
Canvas basket() {
  Canvas canvas(153, 112);
  cairo_t* cr = canvas.cr();
  for (auto [x, y, r] : {std::tuple{44.0, 40.0, 18.0},
                         {76.0, 30.0, 20.0},
                         {108.0, 40.0, 18.0},
                         {60.0, 46.0, 17.0},
                         {94.0, 46.0, 17.0}})
    drawCoin(cr, x, y, r);
  cairo_move_to(cr, 14, 52);
  cairo_line_to(cr, 139, 52);
  cairo_line_to(cr, 124, 104);
  cairo_line_to(cr, 29, 104);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = 4.5});
  cairo_save(cr);
  cairo_move_to(cr, 14, 52);
  cairo_line_to(cr, 139, 52);
  cairo_line_to(cr, 124, 104);
  cairo_line_to(cr, 29, 104);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (double y = 66; y < 104; y += 13) {
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 143, y);
  }
  for (double x = 24; x < 140; x += 16) {
    cairo_move_to(cr, x, 52);
    cairo_line_to(cr, x + (x - 76) * 0.15, 104);
  }
  paint::outline(cr, 2.5, palette::kCaramel.shade(-0.4));
  cairo_new_path(cr);
  cairo_restore(cr);
  shape::roundedBox(cr, 8, 44, 137, 16, 8);
  paint::cartoon(cr, palette::kCaramel.shade(0.15), {.outlineWidth = 4});
  return canvas;
}

// The bar the coin total is written on, in black, slightly left of its centre.
Canvas bar() {
  Canvas canvas(116, 38);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 3, 3, 110, 32, 16);
  paint::cartoon(cr, palette::kCream, {.outlineWidth = 4});
  drawCoin(cr, 97, 19, 11);
  return canvas;
}

void writeCoinBasket(AssetOutput& output) {
  output.writePng("misc/coins/basket/basket.png", basket());
  output.writePng("misc/coins/basket/bar.png", bar());
}

const ModuleRegistration kRegistration("coins-basket", writeCoinBasket);
}  // namespace
