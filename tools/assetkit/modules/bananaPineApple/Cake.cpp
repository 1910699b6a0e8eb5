#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The cake, 300 x 320, and its toppings, which the scene places as children of the cake in
// the cake's own points (y up from its bottom): a strawberry layer on the filling (y 154)
// and on the front of the top (y 229), the pineapple (y 208) and the banana (y 228). Later
// children cover earlier ones, so the banana stands at the back of the top, the pineapple
// before it and the strawberry ring at the front edge over both.
constexpr int kWidth = 300, kHeight = 320;
constexpr double kCentre = 150;
constexpr double kFilling = 154, kTop = 232;
constexpr Rgb kSponge = Rgb::hex(0xf2b766);

// Canvas y of a height in the cake's points.
double at(double height) {
  return kHeight - height;
}

void sponge(cairo_t* cr, double bottom, double top) {
  constexpr double rx = 122, ry = 26;
  cairo_move_to(cr, kCentre - rx, at(top));
  cairo_line_to(cr, kCentre - rx, at(bottom));
  cairo_curve_to(cr, kCentre - rx, at(bottom - ry * 1.3), kCentre + rx, at(bottom - ry * 1.3),
                 kCentre + rx, at(bottom));
  cairo_line_to(cr, kCentre + rx, at(top));
  cairo_close_path(cr);
  paint::fillVertical(cr, kSponge.shade(0.15), kSponge.shade(-0.2));
  paint::outline(cr, 4.5);
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) {
    shape::ellipse(cr, kCentre - 100 + i * 15, at(bottom + 14 + (i % 3) * 14), 2.5, 2);
  }
  paint::flat(cr, kSponge.shade(-0.35).withAlpha(0.6));
}

Canvas cake() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, kCentre, at(10), 146, 16, 0.3);
  shape::ellipse(cr, kCentre, at(22), 146, 24);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4.5, .gloss = false});
  shape::ellipse(cr, kCentre, at(26), 118, 14);
  paint::flat(cr, palette::kSilver.withAlpha(0.5));
  sponge(cr, 40, kFilling);
  // The plain cream between the two sponges, waiting for its strawberries.
  shape::roundedBox(cr, kCentre - 126, at(kFilling + 8), 252, 16, 8);
  paint::cartoon(cr, fruit::kWhippedCream, {.outlineWidth = 4, .gloss = false});
  sponge(cr, kFilling + 8, kTop);
  shape::ellipse(cr, kCentre, at(kTop), 124, 28);
  paint::fillVertical(cr, palette::kWhite, fruit::kWhippedCream.shade(-0.06));
  paint::highlight(cr);
  paint::outline(cr, 4.5);
  cairo_new_path(cr);
  return canvas;
}

// The strawberry layer: a wave of cream with a row of halves, cut faces forward.
Canvas strawberryLayer() {
  Canvas canvas(264, 50);
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 6, 30);
  for (int i = 0; i < 8; ++i) {
    const double x = 6 + i * 31.5;
    cairo_curve_to(cr, x + 6, 46, x + 26, 46, x + 31.5, 30);
  }
  cairo_line_to(cr, 258, 22);
  cairo_line_to(cr, 6, 22);
  cairo_close_path(cr);
  paint::cartoon(cr, fruit::kWhippedCream, {.outlineWidth = 3.5, .gloss = false});
  for (int i = 0; i < 7; ++i)
    fruit::strawberryHalf(cr, 24 + i * 36, 22 + (i % 2) * 3, 38, (i % 2 ? 12 : -12));
  return canvas;
}

// Banana slices standing in a row at the back of the top (the picture's upper part only).
Canvas bananaTopping() {
  Canvas canvas(260, 150);
  for (int i = 0; i < 6; ++i) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 40 + i * 36, 30 + (i % 2) * 4);
    cairo_rotate(cr, 1.5707963 + (i % 2 ? 0.2 : -0.2));
    fruit::bananaSlice(cr, 0, 0, 40);
    cairo_restore(cr);
  }
  return canvas;
}

// Pineapple wedges, points up, in a row before the banana.
Canvas pineappleTopping() {
  Canvas canvas(260, 170);
  for (int i = 0; i < 5; ++i)
    fruit::pineappleChunk(canvas.cr(), 46 + i * 42, 38 + (i % 2) * 6, 46, (i - 2) * 8);
  return canvas;
}

// The cake with every topping where the scene puts them, in the scene's order.
Canvas toppedCake() {
  Canvas canvas = cake();
  const struct {
    Canvas picture;
    double x, y;
  } toppings[] = {{bananaTopping(), 146, 228},
                  {pineappleTopping(), 140, 208},
                  {strawberryLayer(), 153, 154},
                  {strawberryLayer(), 153, 229}};
  for (const auto& topping : toppings)
    canvas.paintCanvas(topping.picture, topping.x - topping.picture.width() / 2.0,
                       at(topping.y) - topping.picture.height() / 2.0);
  return canvas;
}

// The completion board's picture: the finished cake.
Canvas board() {
  constexpr double scale = 1.4;
  Canvas canvas = completion::emptyBoard();
  canvas.paintCanvas(toppedCake(), 280 - kWidth * scale / 2, 360 - kHeight * scale / 2, scale);
  return canvas;
}

// The cake's own parts on the table are the cake module's, which every later scene stacks.
void writeCake(AssetOutput& output) {
  output.writePng("scenes/bananaPineApple/board/bg.png", board());
}

const ModuleRegistration kRegistration("bananaPineApple-cake", writeCake);
}  // namespace
