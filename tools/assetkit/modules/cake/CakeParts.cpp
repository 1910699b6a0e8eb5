#include "modules/cake/CakeParts.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

#include "draw/Paint.h"
#include "draw/Shapes.h"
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

// The sponge's crumb, in rows above and below the filling, so the bare tiers read as baked.
void crumbs(cairo_t* cr, const Tier& tier) {
  const double height = tier.baseY - tier.topY;
  for (double row : {0.3, 0.78}) {
    int i = 0;
    for (double x = tier.cx - tier.rx + 10; x < tier.cx + tier.rx - 6; x += 17, ++i) {
      const double across = (x - tier.cx) / tier.rx;
      const double y = tier.topY + height * row + tier.ry * std::sqrt(1 - across * across);
      shape::ellipse(cr, x + (i % 2) * 4, y + (i % 3) * 3 - 3, 2.6, 1.8);
    }
  }
  paint::flat(cr, palette::kCaramel.shade(-0.2).withAlpha(0.55));
}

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
    crumbs(cr, tier);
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

Canvas lowerRing() {
  Canvas canvas = part(260, 100, 148, 225);
  beadRing(canvas.cr(), kLower, 9, 2.5);
  return canvas;
}

Canvas upperRing() {
  Canvas canvas = part(190, 60, 150, 293);
  beadRing(canvas.cr(), kUpper, 7, 2.5);
  return canvas;
}

// The scenes stack the candle both above and below these.
Canvas topStrawberries() {
  Canvas canvas = part(200, 70, 148, 292);
  for (double x : {100.0, 194.0})
    fruit::strawberry(canvas.cr(), x, kHeight - 294.0, 28, x < kCandleX ? 170 : 190);
  return canvas;
}

Canvas flame() {
  Canvas canvas = part(40, 50, kCandleX, 338);
  flame(canvas.cr(), kCandleX, kCandleTop - 4, 16, 2.5);
  return canvas;
}

Canvas stand(int n) {
  Canvas canvas = part(300, 160, 150, 80);
  stand(canvas.cr(), n, 150, kPlateY, kFootY, kPlateRx, kPlateRy, kLine);
  return canvas;
}

Canvas candle(int n) {
  Canvas canvas = part(50, 90, kCandleX, 309);
  candle(canvas.cr(), n, kCandleX, kCandleBase, kCandleTop, 3);
  return canvas;
}

Canvas cream(bool upperTier, int n, bool front) {
  const Tier& tier = upperTier ? kUpper : kLower;
  Canvas canvas = upperTier ? part(200, 220, 154, 292) : part(260, 240, 151, 226);
  if (front)
    creamSide(canvas.cr(), tier, n, kLine);
  else
    creamTop(canvas.cr(), tier, n, kLine);
  return canvas;
}

namespace {
struct Placed {
  Canvas picture;
  double x, y;
};

// The parts laid on the body in order, each by its centre at its place in node space.
Canvas stacked(std::initializer_list<Placed> parts) {
  Canvas canvas = body();
  for (const Placed& placed : parts)
    canvas.paintCanvas(placed.picture, placed.x - placed.picture.width() / 2.0,
                       kHeight - placed.y - placed.picture.height() / 2.0);
  return canvas;
}
}  // namespace

Canvas toppedBody() {
  return stacked({{strawberryRow(), 153, 154},
                  {strawberryRow(), 153, 229},
                  {pineapple(), 140, 208},
                  {bananas(), 146, 228}});
}

Canvas dressedBody(const Dress& dress) {
  return stacked({{stand(dress.stand), 150, 80},
                  {cream(false, dress.lowerCream, false), 151, 226},
                  {cream(false, dress.lowerCream, true), 151, 226},
                  {lowerRing(), 148, 225},
                  {cream(true, dress.upperCream, false), 154, 292},
                  {cream(true, dress.upperCream, true), 154, 292},
                  {upperRing(), 150, 293},
                  {bananas(), 146, 228},
                  {pineapple(), 140, 208},
                  {strawberryRow(), 153, 154},
                  {strawberryRow(), 153, 229},
                  {flame(), kCandleX, 338},
                  {topStrawberries(), 148, 292},
                  {candle(dress.candle), kCandleX, 309}});
}

}  // namespace cake
