#include <algorithm>
#include <cmath>
#include <string>

#include "draw/Buttons.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/Wardrobe.h"
#include "modules/eat/PartyFood.h"
#include "modules/roomDeco/PlateBoard.h"

namespace {
constexpr double kLine = 4;
constexpr int kSlot = 96;

Canvas atSize(wardrobe::Design design, int n, food::Box box) {
  return wardrobe::render(design, n, box.width, box.height, int(box.width), int(box.height), 1,
                          kLine);
}

// Where the eating scene holds a bite (design points, y up) at the given scale, and the part of
// the drawing that goes into the mouth (in its box, y down).
struct Bite {
  shape::Point held;
  double scale;
  shape::Point bitten;
};

// The scene holds every bite at a fixed point left of and above the guest's mouth; the picture
// is widened round its centre and the food drawn off it, so that the bite is at his lips and
// his eyes stay free.
Canvas atMouth(wardrobe::Design design, int n, food::Box box, Bite bite) {
  const double dx =
      (food::kGuestMouth.x - bite.held.x) / bite.scale - bite.bitten.x + box.width / 2;
  const double dy =
      (bite.held.y - food::kGuestMouth.y) / bite.scale - bite.bitten.y + box.height / 2;
  Canvas canvas(int(std::ceil(box.width + 2 * std::abs(dx))),
                int(std::ceil(box.height + 2 * std::abs(dy))));
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, (canvas.width() - box.width) / 2 + dx,
                  (canvas.height() - box.height) / 2 + dy);
  design(cr, n, kLine);
  return canvas;
}

// A slot shows its food as on the table, fitted into the slot's plate.
Canvas slotIcon(wardrobe::Design design, int n, food::Box box) {
  const double scale = 84 / std::max(box.width, box.height);
  return wardrobe::render(design, n, box.width, box.height, kSlot, kSlot, scale, 3);
}

// The panel behind the side orders at (72, 712): plates under the slots at (58, 766) and
// (64, 644), where the second slot of each pair stands (638 or 650).
Canvas sideOrderPanel() {
  constexpr int kWidth = 124, kHeight = 290;
  auto local = [](double x, double y) {
    return shape::Point{x - 72 + kWidth / 2.0, kHeight / 2.0 - (y - 712)};
  };
  return party::plateBoard(kWidth, kHeight, {local(58, 766), local(64, 644)});
}

// The tap-to-eat button: a cherry disc with a fork and a spoon, and its words on a ribbon.
Canvas eatButton() {
  Canvas canvas(128, 124);
  cairo_t* cr = canvas.cr();
  buttons::roundBase(cr, 64, 52, 48, palette::kCherry);
  cairo_move_to(cr, 48, 26);
  cairo_line_to(cr, 48, 80);
  cairo_move_to(cr, 80, 26);
  cairo_line_to(cr, 80, 80);
  paint::outline(cr, 13);
  paint::outline(cr, 6, palette::kWhite);
  cairo_new_path(cr);
  for (double x : {42.0, 48.0, 54.0}) {
    cairo_move_to(cr, x, 22);
    cairo_line_to(cr, x, 40);
  }
  paint::outline(cr, 7);
  paint::outline(cr, 3, palette::kWhite);
  cairo_new_path(cr);
  shape::ellipse(cr, 80, 32, 9, 13);
  buttons::whiteIcon(cr, 3);
  buttons::pillBase(cr, 6, 84, 116, 36, palette::kSunshine);
  lettering::drawCentred(cr, "Tap to eat!", 64, 101, {.size = 17, .rimWidth = 4});
  return canvas;
}

void writeEatingScene(AssetOutput& output) {
  output.writePng("scenes/eat/side oder/grid/0.png", slotIcon(food::trolley, 0, {100, 96}));
  for (int k = 0; k < food::kDishes; ++k) {
    const std::string number = std::to_string(k);
    output.writePng("scenes/eat/side oder/" + number + ".png",
                    atSize(food::dish, k, food::dishBox(k)));
    output.writePng("scenes/eat/side oder/grid/" + std::to_string(k + 1) + ".png",
                    slotIcon(food::dish, k, food::dishBox(k)));
  }
  output.writePng("scenes/eat/grid.png", sideOrderPanel());
  output.writePng("scenes/eat/tap--to-eat-btn.png", eatButton());
  // The cupcake and the slice are eaten at (444, 568), the spoon is held at (518, 596) at 0.75.
  const Bite cupcakeBite{{444, 568}, 1, {38, 32}}, sliceBite{{444, 568}, 1, {22, 30}};
  const Bite spoonBite{{518, 596}, 0.75, {32, 98}};
  output.writePng("scenes/eat/eatingItems/0.png", atMouth(food::cupcake, 0, {76, 76}, cupcakeBite));
  output.writePng("scenes/eat/eatingItems/1.png",
                  atMouth(food::cakeSlice, 0, {100, 84}, sliceBite));
  for (int full : {0, 1})
    output.writePng("scenes/eat/eatingItems/spoon-" + std::to_string(full + 1) + ".png",
                    atMouth(food::spoon, full, {140, 120}, spoonBite));
}

const ModuleRegistration kRegistration("eat-scene", writeEatingScene);
}  // namespace
