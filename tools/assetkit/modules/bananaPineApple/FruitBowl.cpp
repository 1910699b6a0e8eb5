#include <functional>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The bowl, 196 x 150 at (92, 166): its mouth is centred 100 from its left and 112 up from
// its bottom, where the scene puts what lies in it (strawberries at (101, 106), banana at
// (102, 104), pineapple at (98, 104), each 176 x 92), so each heap's lower edge is the rim.
// The picture's left edge lies past the screen's, so the rim keeps 20 points inside it.
constexpr int kBowlWidth = 196, kBowlHeight = 150;
constexpr double kMouthX = 100, kMouthUp = 112;
constexpr int kHeapWidth = 176, kHeapHeight = 92;
constexpr Rgb kBowlColour = palette::kMint;

fruit::Bowl bowlAt(double cx, double rimY, double scale = 1) {
  return {.cx = cx, .rimY = rimY, .rx = 72 * scale, .depth = 82 * scale, .colour = kBowlColour};
}

Canvas emptyBowl() {
  Canvas canvas(kBowlWidth, kBowlHeight);
  fruit::bowl(canvas.cr(), bowlAt(kMouthX, kBowlHeight - kMouthUp));
  return canvas;
}

// A heap for the bowl whose picture is centred on the bowl's point (x, y): the juice-coloured
// heap inside the rim, with the fruit drawn over it by `pieces` (x, y of the rim's centre).
Canvas heap(double x, double y, Rgb juice,
            const std::function<void(cairo_t*, double, double)>& pieces) {
  Canvas canvas(kHeapWidth, kHeapHeight);
  cairo_t* cr = canvas.cr();
  const double cx = kMouthX - (x - kHeapWidth / 2.0), rimY = (y + kHeapHeight / 2.0) - kMouthUp;
  fruit::heapInside(cr, bowlAt(cx, rimY), 24, 4, 1.3);
  paint::cartoon(cr, juice, {.outlineWidth = 3.5});
  pieces(cr, cx, rimY);
  return canvas;
}

// Whole berries, as they stand on the cake once put there.
void strawberries(cairo_t* cr, double cx, double rimY) {
  const double spots[][3] = {{-43, -12, -20}, {43, -12, 20},  {-19, -20, -8}, {21, -22, 10},
                             {0, -8, 0},      {-52, -2, -30}, {53, -2, 30}};
  for (const auto& spot : spots) fruit::strawberry(cr, cx + spot[0], rimY + spot[1], 32, spot[2]);
}

void bananaSlices(cairo_t* cr, double cx, double rimY) {
  const double spots[][2] = {{-46, -8}, {46, -8}, {-22, -16}, {22, -18},
                             {0, -24},  {-7, -4}, {31, -2}};
  for (const auto& spot : spots) fruit::bananaSlice(cr, cx + spot[0], rimY + spot[1], 40);
}

void pineappleChunks(cairo_t* cr, double cx, double rimY) {
  const double spots[][3] = {
      {-45, -8, -20}, {45, -8, 20}, {-19, -18, -6}, {21, -20, 8}, {0, -6, 0}};
  for (const auto& spot : spots)
    fruit::pineappleChunk(cr, cx + spot[0], rimY + spot[1], 40, spot[2]);
}

Canvas icon() {
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  fruit::bowl(canvas.cr(), bowlAt(48, 40, 0.6));
  return canvas;
}

void writeBowl(AssetOutput& output) {
  const std::string folder = "scenes/bananaPineApple/change 2/";
  output.writePng(folder + "empty-bowl.png", emptyBowl());
  output.writePng(folder + "stb-in-empty-bowl.png",
                  heap(101, 106, fruit::kStrawberryCream, strawberries));
  output.writePng(folder + "banana-in-empty-bowl.png",
                  heap(102, 104, fruit::kBananaFlesh, bananaSlices));
  output.writePng(folder + "pineapple-in-empty-bowl.png",
                  heap(98, 104, fruit::kPineapple.shade(0.3), pineappleChunks));
  output.writePng("scenes/bananaPineApple/buttons/3.png", icon());
}

const ModuleRegistration kRegistration("bananaPineApple-bowl", writeBowl);
}  // namespace
