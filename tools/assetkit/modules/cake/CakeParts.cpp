#include "modules/cake/CakeParts.h"

#include <cmath>
#include <tuple>

#include "draw/Paint.h"
#include "modules/cake/CakeShape.h"
#include "modules/cake/PartCanvas.h"
#include "modules/fruit/FruitArt.h"

namespace cake {
namespace {

Canvas part(int width, int height, double x, double y) {
  return parts::partCanvas(width, height, x, y, kHeight);
}

// Picture y of the front of the lower tier's top rim at x.
double rimFront(double x) {
  const double across = (x - kLower.cx) / kLower.rx;
  return kLower.topY + kLower.ry * std::sqrt(1 - across * across);
}

// The front of the lower rim holds strawberries with pineapple between them, none overlapping,
// since the fruit step stacks the toppings in another order than the later scenes. The banana
// rounds lie at the sides, clear of both.
constexpr double kStrawberryXs[] = {78, 128, 178, 228};

}  // namespace

Canvas body() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  for (Tier tier : {kLower, kUpper}) {
    tier.rx -= 4;
    sidePath(cr, tier);
    paint::cartoon(cr, palette::kCaramel.shade(0.35), {.outlineWidth = kLine});
    const double middle = (tier.topY + tier.baseY) / 2;
    sidePath(cr, {tier.cx, middle - 4, middle + 4, tier.rx, tier.ry});
    paint::flat(cr, palette::kPink);
    topPath(cr, tier);
    paint::cartoon(cr, palette::kCream, {.outlineWidth = kLine});
  }
  return canvas;
}

// The fruit step's own strawberries, standing on their green caps.
Canvas strawberryRow() {
  // Cut for the lower rim; placed 75 lower, the same row stands on the stand's plate.
  Canvas canvas = part(240, 90, 153, 229);
  for (double x : kStrawberryXs)
    fruit::strawberry(canvas.cr(), x, rimFront(x) - 12, 30, 180 + (x - 153) * 0.1);
  return canvas;
}

Canvas bananas() {
  Canvas canvas = part(260, 70, 146, 228);
  // The far rounds first, so the near ones overlap them.
  for (auto [x, y, size] : {std::tuple{52.0, 223.0, 20.0},
                            {250.0, 223.0, 20.0},
                            {40.0, 211.0, 23.0},
                            {262.0, 211.0, 23.0}})
    fruit::bananaSlice(canvas.cr(), x, kHeight - y, size);
  return canvas;
}

Canvas pineapple() {
  Canvas canvas = part(260, 60, 140, 208);
  for (double x : {103.0, 153.0, 203.0})
    fruit::pineappleChunk(canvas.cr(), x, rimFront(x) - 9, 26, (x - 153) * 0.2);
  return canvas;
}

Canvas toppedBody() {
  Canvas canvas = body();
  const struct {
    Canvas picture;
    double x, y;
  } toppings[] = {{strawberryRow(), 153, 154},
                  {strawberryRow(), 153, 229},
                  {pineapple(), 140, 208},
                  {bananas(), 146, 228}};
  for (const auto& topping : toppings)
    canvas.paintCanvas(topping.picture, topping.x - topping.picture.width() / 2.0,
                       kHeight - topping.y - topping.picture.height() / 2.0);
  return canvas;
}

}  // namespace cake
