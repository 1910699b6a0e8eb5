#include <string>
#include <tuple>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/Bowls.h"
#include "modules/kitchen/Chocolate.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
constexpr int kColumns = 9;
constexpr double kSquare = 23;

// 140 x 90: the bar in its red wrapper, gold foil showing where it is opened.
void wrappedBar(cairo_t* cr, double line) {
  paint::softShadow(cr, 70, 84, 62, 5);
  kitchen::chocolateBar(cr, 10, 14, 5, kSquare, line);
  shape::roundedBox(cr, 64, 8, 70, 70, 8);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  cairo_move_to(cr, 64, 8);
  cairo_line_to(cr, 76, 20);
  cairo_line_to(cr, 68, 34);
  cairo_line_to(cr, 78, 50);
  cairo_line_to(cr, 66, 78);
  kitchen::stroke(cr, line * 1.4, palette::kGold);
  shape::heart(cr, 100, 42, 30);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.7});
}

// 220 x 100: the bar on the board, shorter after every cut; frame n keeps 10 - n squares a
// row, its left end in place, so the cuts come off under the knife at the right.
Canvas barFrame(int frame) {
  Canvas canvas(220, 100);
  cairo_t* cr = canvas.cr();
  const int columns = kColumns + 1 - frame;
  paint::softShadow(cr, 6 + columns * kSquare / 2, 84, columns * kSquare / 2 + 6, 6, 0.3);
  kitchen::chocolateBar(cr, 6, 22, columns, kSquare, 4);
  return canvas;
}

Canvas piece() {
  Canvas canvas(60, 50);
  paint::softShadow(canvas.cr(), 30, 42, 22, 4, 0.3);
  kitchen::chocolateChunk(canvas.cr(), 30, 24, 40, 0.3, 3);
  return canvas;
}

// 130 x 80: the cut pieces heaped together, as they go into the bowl and then into the pan.
// They lie in the picture's upper half: at (310, 292) its middle is the pan's front rim, so
// the pieces lie inside the pan, and in the side bowl at (89.3, 198) inside its rim.
Canvas cutHeap() {
  Canvas canvas(130, 80);
  cairo_t* cr = canvas.cr();
  for (auto [x, y, size, tilt] : {std::tuple{40.0, 15.0, 24.0, 0.25},
                                  {88.0, 15.0, 24.0, -0.25},
                                  {20.0, 27.0, 30.0, 0.2},
                                  {50.0, 27.0, 30.0, -0.15},
                                  {80.0, 27.0, 30.0, 0.2},
                                  {110.0, 27.0, 30.0, -0.2}})
    kitchen::chocolateChunk(cr, x, y, size, tilt, 3);
  return canvas;
}

void writeChocolateBar(AssetOutput& output) {
  // Dropped onto the plank under the slot at (72, 559), where the egg of the batter step stands.
  output.writePng("scenes/mixing/buttons/1.png",
                  kitchen::slotPicture(140, 90, wrappedBar, -20, 22));
  for (int frame = 1; frame <= kColumns; ++frame)
    output.writePng("scenes/mixing/Chocolate cutting ani/" + std::to_string(frame) + ".png",
                    barFrame(frame));
  output.writePng("scenes/mixing/Chocolate cutting ani/10.png", piece());
  output.writePng("scenes/mixing/Chocolate-after-cutting-in-.png", cutHeap());
  // The small bowl at (81, 180) that holds the pieces between the board and the pan.
  output.writePng("scenes/mixing/bowl.png",
                  kitchen::picture(160, 110, [](cairo_t* cr, double line) {
                    kitchen::bowl(cr, {80, 40, 74, 20, 62, palette::kMint}, line);
                  }));
}

const ModuleRegistration kRegistration("mixing-chocolate", writeChocolateBar);
}  // namespace
