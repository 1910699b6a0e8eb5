#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cakeMix/Fruits.h"
#include "modules/kitchen/Bowls.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The bowl stands at (332, 168); its rim's centre is at (332, 214) in design points, and
// every filling picture is drawn round that point wherever the scene places it.
constexpr double kRimX = 332, kRimY = 214;
const kitchen::Bowl kBowl{150, 49, 140, 34, 120, palette::kSky};
const double kInnerRx = kitchen::innerRx(kBowl), kInnerRy = kitchen::innerRy(kBowl);

using Filling = std::function<void(cairo_t*)>;

// A picture of the given size centred at (x, y) in design points, drawn with the bowl's
// rim centre as its origin.
Canvas inBowl(int width, int height, double x, double y, const Filling& draw) {
  Canvas canvas(width, height);
  cairo_translate(canvas.cr(), kRimX - x + width / 2.0, y + height / 2.0 - kRimY);
  draw(canvas.cr());
  return canvas;
}

// A tall white heap of flour, speckled, its peak a little off the middle.
void flour(cairo_t* cr) {
  kitchen::surface(cr, 0, 4, kInnerRx - 6, kInnerRy - 3, 26, palette::kWhite.shade(-0.04), 4);
  shape::blob(cr, -8, -20, 56, 26, 5, 0.12);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3});
  for (auto [x, y] : {std::pair{-60.0, 0.0}, {30.0, -6.0}, {70.0, 6.0}, {-20.0, 12.0}})
    paint::glow(cr, x, y, 8, palette::kCream.shade(-0.1));
}

// The raw egg as it lands: white spread flat, yolk on top with a shine. At (326, 194) the
// white's front stays behind the rim's inside, so it lies in the bowl and the batter covers it.
Canvas egg() {
  Canvas canvas(120, 60);
  cairo_t* cr = canvas.cr();
  shape::blob(cr, 60, 26, 48, 15, 6, 0.1);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3, .gloss = false});
  shape::ellipse(cr, 62, 22, 16, 12);
  paint::cartoon(cr, palette::kTangerine.shade(0.15), {.outlineWidth = 3});
  return canvas;
}

struct Piece {
  double x, y, size;
};

void pieces(cairo_t* cr, const std::vector<Piece>& list,
            void (*draw)(cairo_t*, double, double, double, double)) {
  for (const Piece& p : list) {
    paint::softShadow(cr, p.x, p.y + p.size * 0.35, p.size * 0.45, p.size * 0.12, 0.25);
    draw(cr, p.x, p.y, p.size, 2.5);
  }
}

// Still water: a pale blue sheet with two ripples, used for the bowl and for the pan.
Canvas water() {
  Canvas canvas(250, 64);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 125, 32, 120, 26);
  paint::fillVertical(cr, kitchen::kWater.shade(0.2).withAlpha(0.85),
                      kitchen::kWater.shade(-0.15).withAlpha(0.9));
  paint::outline(cr, 3, kitchen::kWater.shade(-0.5));
  cairo_new_path(cr);
  for (auto [rx, ry] : {std::pair{70.0, 13.0}, {36.0, 7.0}}) {
    shape::ellipse(cr, 120, 30, rx, ry);
    kitchen::stroke(cr, 3, palette::kWhite.withAlpha(0.7));
  }
  return canvas;
}

// A lump of flour not yet stirred in.
void flourLump(cairo_t* cr, double cx, double cy, double size, double line) {
  shape::blob(cr, cx, cy, size * 0.5, size * 0.32, 5, 0.2);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.6, .gloss = false});
}

// The batter as the blender works it: lumps of flour and pieces of the three fruits at
// first, fewer with every frame, then a smooth golden cream with one glossy swirl.
void batter(cairo_t* cr, int frame) {
  kitchen::surface(cr, 0, 2, kInnerRx - 2, kInnerRy - 1, 34,
                   kitchen::kBatter.shade(0.15 * (3 - frame) / 3), 4);
  using Bit = void (*)(cairo_t*, double, double, double, double);
  const Bit bits[] = {flourLump, cakeMix::strawberry, cakeMix::orangeWedge, cakeMix::blueberry};
  const double sizes[] = {24, 22, 24, 15};
  const int lumps = (3 - frame) * 4;
  for (int i = 0; i < lumps; ++i) {
    const double x = -92 + (i * 53) % 184, y = -26 + (i * 17) % 36;
    bits[i % 4](cr, x, y, sizes[i % 4], 2);
  }
  const double turns = 0.6 + 0.45 * frame;
  std::vector<shape::Point> swirl;
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0 * turns * 6.2831853;
    const double r = 10 + i * 3.2;
    swirl.push_back({r * std::cos(t), -12 + r * 0.25 * std::sin(t)});
  }
  shape::smoothOpen(cr, swirl);
  kitchen::stroke(cr, 7, kitchen::kBatter.shade(-0.3).withAlpha(0.8));
  shape::smoothOpen(cr, swirl);
  kitchen::stroke(cr, 2, palette::kWhite.withAlpha(0.6));
}

void writeMixingBowl(AssetOutput& output) {
  output.writePng(
      "scenes/cakeMix/mixing-bowl.png",
      kitchen::picture(300, 190, [](cairo_t* cr, double line) { kitchen::bowl(cr, kBowl, line); }));
  output.writePng("scenes/cakeMix/bowl-frlour-5.png", inBowl(270, 120, 330.7, 203.5, flour));
  output.writePng("scenes/cakeMix/egg.png", egg());
  output.writePng(
      "scenes/cakeMix/fruit/fruit in bowl/1.png", inBowl(240, 80, 333.3, 209.3, [](cairo_t* cr) {
        pieces(cr, {{-78, -2, 42}, {-24, 8, 46}, {30, -8, 42}, {82, 2, 44}}, cakeMix::strawberry);
      }));
  output.writePng("scenes/cakeMix/fruit/fruit in bowl/2.png",
                  inBowl(240, 80, 280, 204.7, [](cairo_t* cr) {
                    pieces(cr, {{-96, 2, 46}, {-52, 12, 48}, {-20, -10, 44}, {30, 4, 46}},
                           cakeMix::orangeWedge);
                  }));
  output.writePng("scenes/cakeMix/fruit/fruit in bowl/3.png",
                  inBowl(240, 80, 328, 212.7, [](cairo_t* cr) {
                    pieces(cr,
                           {{-40, 10, 26},
                            {-16, -8, 24},
                            {10, 12, 26},
                            {40, -4, 24},
                            {62, 12, 26},
                            {92, -2, 24},
                            {-66, -6, 24}},
                           cakeMix::blueberry);
                  }));
  output.writePng("scenes/cakeMix/in bowl items/water.png", water());
  for (int frame = 0; frame < 4; ++frame)
    output.writePng("scenes/cakeMix/in bowl items/" + std::to_string(frame) + ".png",
                    inBowl(270, 110, 330.7, 206.5, [frame](cairo_t* cr) { batter(cr, frame); }));
}

const ModuleRegistration kRegistration("cakeMix-bowl", writeMixingBowl);
}  // namespace
