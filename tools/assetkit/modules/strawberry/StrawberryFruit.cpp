#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The three strawberries put on the board one by one: each leans its own way, so that the
// child sees three fruits and not one copied.
constexpr int kBerryWidth = 84, kBerryHeight = 92;
constexpr double kBerryTurns[] = {-14, 6, 18};

Canvas berryOnBoard(int index) {
  Canvas canvas(kBerryWidth, kBerryHeight);
  paint::softShadow(canvas.cr(), 42, 84, 30, 6);
  fruit::strawberry(canvas.cr(), 42, 48, 80, kBerryTurns[index]);
  return canvas;
}

// The pieces left on the board by a cut: halves leaning left (2) and right (4).
Canvas piece(double turn) {
  Canvas canvas(64, 70);
  paint::softShadow(canvas.cr(), 32, 62, 22, 5);
  fruit::strawberryHalf(canvas.cr(), 32, 36, 60, turn);
  return canvas;
}

// The six halves gathered on a white plate, to slide into the cream.
Canvas cutPlate() {
  Canvas canvas(170, 100);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 85, 86, 76, 10);
  shape::ellipse(cr, 85, 70, 80, 24);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
  shape::ellipse(cr, 85, 68, 56, 14);
  paint::flat(cr, palette::kSilver.withAlpha(0.45));
  const double halves[][3] = {{40, 58, -24}, {130, 58, 24}, {62, 52, -10},
                              {108, 52, 10}, {70, 38, -4},  {98, 36, 6}};
  for (const auto& half : halves) fruit::strawberryHalf(cr, half[0], half[1], 46, half[2]);
  return canvas;
}

// The bowl of strawberries waiting at the left end of the table; at (60, 186) the picture
// reaches past the screen's edge, so the bowl keeps to its right part, clear of the edge.
Canvas fruitBowl() {
  Canvas canvas(130, 124);
  cairo_t* cr = canvas.cr();
  const fruit::Bowl bowl{.cx = 78, .rimY = 72, .rx = 50, .depth = 42, .colour = palette::kPink};
  fruit::bowl(cr, bowl);
  const double berries[][3] = {{57, 54, -20}, {99, 54, 18},  {78, 41, 0},
                               {48, 66, -30}, {108, 66, 30}, {78, 65, 6}};
  for (const auto& berry : berries) fruit::strawberry(cr, berry[0], berry[1], 40, berry[2]);
  return canvas;
}

// The slot's picture: one big strawberry before two small ones.
Canvas icon() {
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  cairo_t* cr = canvas.cr();
  fruit::strawberry(cr, 26, 38, 44, -20);
  fruit::strawberry(cr, 72, 36, 44, 22);
  fruit::strawberry(cr, 48, 54, 72, 0);
  return canvas;
}

void writeStrawberries(AssetOutput& output) {
  for (int i = 0; i < 3; ++i)
    output.writePng("scenes/strawberry/strawberry-bowl-on-table-" + std::to_string(i + 1) + ".png",
                    berryOnBoard(i));
  output.writePng("scenes/strawberry/strawberry-part-2.png", piece(-20));
  output.writePng("scenes/strawberry/strawberry-part-4.png", piece(24));
  output.writePng("scenes/strawberry/strawberry--cut.png", cutPlate());
  output.writePng("scenes/strawberry/strawberry-bowl-on-table.png", fruitBowl());
  output.writePng("scenes/strawberry/buttons/1.png", icon());
}

const ModuleRegistration kRegistration("strawberry-fruit", writeStrawberries);
}  // namespace
