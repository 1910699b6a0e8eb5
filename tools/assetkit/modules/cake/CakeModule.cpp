/*
 * Writes the picture files of the cake's body, toppings, stands, candles and creams, with a small
 * icon for each choice. Full-size parts come finished as a Canvas from the functions in
 * CakeParts.h, while the icons are drawn here on square canvases with the cairo overloads in
 * CakeShape.h. The loop's number is both the choice drawn and the file or folder name, so picture
 * and name stay in step.
 */
#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeParts.h"
#include "modules/cake/CakeShape.h"

namespace {
constexpr double kBoard = cake::kBoardItem;

Canvas standItem(int n) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  cake::stand(canvas.cr(), n, kBoard / 2, 38, 72, 38, 9, 2.5);
  return canvas;
}

// The caller passes 0 for one of the two tiers, so the coloured one is the tier that the icon
// offers.
Canvas cakeItem(int lower, int upper) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  cake::miniCake(canvas.cr(), kBoard / 2, 72, 76, lower, upper, 2.5);
  return canvas;
}

Canvas candleItem(int n) {
  Canvas canvas(cake::kBoardItem, cake::kBoardItem);
  // Short enough that the widest holder, the heart, ends inside the item.
  cake::candle(canvas.cr(), n, kBoard / 2, 60, 24, 2.5);
  // The wick ends at about y 18.3 (24 less 0.35 of the candle's 16.2 width), so a flame based at
  // 20 covers its tip. The flame's own tip is 14 * 1.15 higher, at 3.9, still inside the item.
  cake::flame(canvas.cr(), kBoard / 2, 20, 14, 2);
  return canvas;
}

void writeCake(AssetOutput& output) {
  const std::string fruit = "scenes/bananaPineApple/change 2/";
  output.writePng(fruit + "cake-look.png", cake::body());
  output.writePng(fruit + "lower-layer-stb.png", cake::strawberryRow());
  output.writePng(fruit + "bananan.png", cake::bananas());
  output.writePng(fruit + "pineapple.png", cake::pineapple());
  const std::string deco = "scenes/cakeDeco/";
  output.writePng(deco + "crem-tube-2--ring 1.png", cake::lowerRing());
  output.writePng(deco + "crem-tube-2--ring-2.png", cake::upperRing());
  output.writePng(deco + "strawberry-pice-on-top.png", cake::topStrawberries());
  output.writePng(deco + "candle-fire.png", cake::flame());
  // Until a stand is chosen the cake stands on the first one.
  output.writePng(deco + "cake-stand.png", cake::stand(1));
  // The plain candle is no choice of its own, so it gets no grid icon and stays out of the loop.
  output.writePng(deco + "candle/0.png", cake::candle(0));
  for (int n = 1; n <= cake::kChoices; ++n) {
    const std::string number = std::to_string(n);
    output.writePng(deco + "stand/" + number + ".png", cake::stand(n));
    output.writePng(deco + "stand/grid/" + number + ".png", standItem(n));
    output.writePng(deco + "candle/" + number + ".png", cake::candle(n));
    output.writePng(deco + "candle/grid/" + number + ".png", candleItem(n));
    const std::string lower = deco + "cream cover cake ani 1/";
    output.writePng(lower + "cream colour/" + number + "/1.png", cake::cream(false, n, false));
    output.writePng(lower + "cream colour/" + number + "/2.png", cake::cream(false, n, true));
    output.writePng(lower + "griditems/" + number + ".png", cakeItem(n, 0));
    const std::string upper = deco + "cream cover cake ani 2nd flor/";
    output.writePng(upper + "cream colour/" + number + "/1.png", cake::cream(true, n, false));
    output.writePng(upper + "cream colour/" + number + "/2.png", cake::cream(true, n, true));
    output.writePng(upper + "griditems/" + number + ".png", cakeItem(0, n));
  }
}

const ModuleRegistration kRegistration("cake", writeCake);
}  // namespace
