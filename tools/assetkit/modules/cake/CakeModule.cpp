#include <cmath>
#include <string>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeShape.h"
#include "modules/cake/PartCanvas.h"

namespace {
using cake::kHeight;

// The cake at scale 1 in the decoration scene is lined as the step's props are.
constexpr double kLine = 4;

Canvas part(int width, int height, double x, double y) {
  return parts::partCanvas(width, height, x, y, kHeight);
}

// The baked, filled tiers under the cream the player chooses; the fruit step shows them bare.
Canvas cakeBody() {
  Canvas canvas(cake::kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  for (cake::Tier tier : {cake::kLower, cake::kUpper}) {
    tier.rx -= 4;
    cake::sidePath(cr, tier);
    paint::cartoon(cr, palette::kCaramel.shade(0.35), {.outlineWidth = kLine});
    const double middle = (tier.topY + tier.baseY) / 2;
    cake::sidePath(cr, {tier.cx, middle - 4, middle + 4, tier.rx, tier.ry});
    paint::flat(cr, palette::kPink);
    cake::topPath(cr, tier);
    paint::cartoon(cr, palette::kCream, {.outlineWidth = kLine});
  }
  return canvas;
}

// The strawberries set round the foot of a tier; the scenes put the same row at both tiers.
Canvas strawberryRow() {
  Canvas canvas(240, 90);
  const double rimY = 56;
  for (double dx : {-90.0, -30.0, 30.0, 90.0}) {
    const double across = dx / cake::kLower.rx;
    cake::strawberry(canvas.cr(), 120 + dx, rimY + cake::kLower.ry * std::sqrt(1 - across * across),
                     24, 2.5);
  }
  return canvas;
}

void bananaSlice(cairo_t* cr, double x, double y) {
  shape::ellipse(cr, x, y, 11, 8);
  paint::cartoon(cr, palette::kSunshine.shade(0.6), {.outlineWidth = 2.5});
  shape::ellipse(cr, x, y, 6, 4);
  paint::outline(cr, 1.2, palette::kCaramel);
  cairo_new_path(cr);
  for (double a : {0.0, 2.1, 4.2})
    shape::ellipse(cr, x + 2.5 * std::cos(a), y + 2 * std::sin(a), 1, 1);
  cake::setColour(cr, palette::kChocolate);
  cairo_fill(cr);
}

// Banana slices on the ledge at both sides of the upper tier and in front of its foot.
Canvas bananas() {
  Canvas canvas = part(260, 70, 146, 228);
  for (auto [x, y] : {std::pair{48.0, 214.0}, {252.0, 214.0}, {84.0, 198.0}, {216.0, 198.0}})
    bananaSlice(canvas.cr(), x, kHeight - y);
  return canvas;
}

Canvas pineapple() {
  Canvas canvas = part(260, 60, 140, 208);
  cairo_t* cr = canvas.cr();
  for (double x : {90.0, 150.0, 210.0}) {
    const double y = kHeight - 196.0;
    cairo_move_to(cr, x - 10, y + 6);
    cairo_line_to(cr, x + 10, y + 6);
    cairo_line_to(cr, x + 6, y - 9);
    cairo_line_to(cr, x - 6, y - 9);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 2.5});
    cairo_move_to(cr, x - 6, y - 2);
    cairo_line_to(cr, x + 6, y - 2);
    paint::outline(cr, 1.2, palette::kGold.shade(-0.2));
    cairo_new_path(cr);
  }
  return canvas;
}

Canvas ring(const cake::Tier& tier, int width, int height, double x, double y, double bead) {
  Canvas canvas = part(width, height, x, y);
  cake::beadRing(canvas.cr(), tier, bead, 2.5);
  return canvas;
}

// Two strawberries on the top, either side of the candle, which the scenes stack in either order.
Canvas topStrawberries() {
  Canvas canvas = part(200, 70, 148, 292);
  for (double x : {100.0, 194.0}) cake::strawberry(canvas.cr(), x, kHeight - 282.0, 26, 3);
  return canvas;
}

Canvas flame() {
  Canvas canvas = part(40, 50, cake::kCandleX, 338);
  cake::flame(canvas.cr(), cake::kCandleX, cake::kCandleTop - 4, 16, 2.5);
  return canvas;
}

Canvas standPart(int n) {
  Canvas canvas = part(300, 160, 150, 80);
  cake::stand(canvas.cr(), n, 150, cake::kPlateY, cake::kFootY, cake::kPlateRx, cake::kPlateRy,
              kLine);
  return canvas;
}

Canvas candlePart(int n) {
  Canvas canvas = part(50, 90, cake::kCandleX, 309);
  cake::candle(canvas.cr(), n, cake::kCandleX, cake::kCandleBase, cake::kCandleTop, 3);
  return canvas;
}

Canvas creamPart(const cake::Tier& tier, int width, int height, double x, double y, int n,
                 bool side) {
  Canvas canvas = part(width, height, x, y);
  if (side)
    cake::creamSide(canvas.cr(), tier, n, kLine);
  else
    cake::creamTop(canvas.cr(), tier, n, kLine);
  return canvas;
}

constexpr double kBoard = cake::kBoardItem;

Canvas standItem(int n) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  cake::stand(canvas.cr(), n, kBoard / 2, 38, 72, 38, 9, 2.5);
  return canvas;
}

Canvas cakeItem(int lower, int upper) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  cake::miniCake(canvas.cr(), kBoard / 2, 72, 76, lower, upper, 2.5);
  return canvas;
}

Canvas candleItem(int n) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  cake::candle(canvas.cr(), n, kBoard / 2, 74, 24, 2.5);
  cake::flame(canvas.cr(), kBoard / 2, 20, 15, 2);
  return canvas;
}

void writeCake(AssetOutput& output) {
  const std::string fruit = "scenes/bananaPineApple/change 2/";
  output.writePng(fruit + "cake-look.png", cakeBody());
  output.writePng(fruit + "lower-layer-stb.png", strawberryRow());
  output.writePng(fruit + "bananan.png", bananas());
  output.writePng(fruit + "pineapple.png", pineapple());
  const std::string deco = "scenes/cakeDeco/";
  output.writePng(deco + "crem-tube-2--ring 1.png", ring(cake::kLower, 260, 100, 148, 225, 9));
  output.writePng(deco + "crem-tube-2--ring-2.png", ring(cake::kUpper, 190, 60, 150, 293, 7));
  output.writePng(deco + "strawberry-pice-on-top.png", topStrawberries());
  output.writePng(deco + "candle-fire.png", flame());
  // Until a stand is chosen the cake stands on the first one.
  output.writePng(deco + "cake-stand.png", standPart(1));
  output.writePng(deco + "candle/0.png", candlePart(0));
  for (int n = 1; n <= cake::kChoices; ++n) {
    const std::string number = std::to_string(n);
    output.writePng(deco + "stand/" + number + ".png", standPart(n));
    output.writePng(deco + "stand/grid/" + number + ".png", standItem(n));
    output.writePng(deco + "candle/" + number + ".png", candlePart(n));
    output.writePng(deco + "candle/grid/" + number + ".png", candleItem(n));
    const std::string lower = deco + "cream cover cake ani 1/";
    output.writePng(lower + "cream colour/" + number + "/1.png",
                    creamPart(cake::kLower, 260, 240, 151, 226, n, false));
    output.writePng(lower + "cream colour/" + number + "/2.png",
                    creamPart(cake::kLower, 260, 240, 151, 226, n, true));
    output.writePng(lower + "griditems/" + number + ".png", cakeItem(n, 0));
    const std::string upper = deco + "cream cover cake ani 2nd flor/";
    output.writePng(upper + "cream colour/" + number + "/1.png",
                    creamPart(cake::kUpper, 200, 220, 154, 292, n, false));
    output.writePng(upper + "cream colour/" + number + "/2.png",
                    creamPart(cake::kUpper, 200, 220, 154, 292, n, true));
    output.writePng(upper + "griditems/" + number + ".png", cakeItem(0, n));
  }
}

const ModuleRegistration kRegistration("cake", writeCake);
}  // namespace
