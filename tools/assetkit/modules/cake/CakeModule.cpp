#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeParts.h"
#include "modules/cake/CakeShape.h"
#include "modules/cake/PartCanvas.h"
#include "modules/fruit/FruitArt.h"

namespace {
using cake::kHeight;

Canvas part(int width, int height, double x, double y) {
  return parts::partCanvas(width, height, x, y, kHeight);
}

Canvas ring(const cake::Tier& tier, int width, int height, double x, double y, double bead) {
  Canvas canvas = part(width, height, x, y);
  cake::beadRing(canvas.cr(), tier, bead, 2.5);
  return canvas;
}

// Two strawberries on the top, either side of the candle, which the scenes stack in either order.
Canvas topStrawberries() {
  Canvas canvas = part(200, 70, 148, 292);
  for (double x : {100.0, 194.0})
    fruit::strawberry(canvas.cr(), x, kHeight - 294.0, 28, x < cake::kCandleX ? 170 : 190);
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
              cake::kLine);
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
    cake::creamSide(canvas.cr(), tier, n, cake::kLine);
  else
    cake::creamTop(canvas.cr(), tier, n, cake::kLine);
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
  output.writePng(fruit + "cake-look.png", cake::body());
  output.writePng(fruit + "lower-layer-stb.png", cake::strawberryRow());
  output.writePng(fruit + "bananan.png", cake::bananas());
  output.writePng(fruit + "pineapple.png", cake::pineapple());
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
