#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The stand at (320, 496), where the batter step's shelves hang, with a plank under each of
// the five slots (70, 685), (74, 530), (82, 358), (572, 687), (572, 542). The board's and
// the knife's planks sit between where their pictures stand first and where they come back
// after use (709 and (69, 389)), which is where they spend most of the step.
Canvas stand() {
  return fruit::toolShelves(496, {{70, 672}, {74, 480}, {82, 322}, {572, 637}, {572, 490}});
}

// The completion board's picture: the bowl of pink strawberry cream among strawberries.
Canvas board() {
  Canvas canvas = completion::emptyBoard();
  cairo_t* cr = canvas.cr();
  const fruit::Bowl bowl{.cx = 280, .rimY = 380, .rx = 190, .depth = 170, .colour = palette::kSky};
  fruit::bowl(cr, bowl);
  fruit::cream(cr, bowl, 110, fruit::kStrawberryCream);
  fruit::strawberry(cr, 280, 250, 90, 6);
  fruit::strawberryHalf(cr, 200, 320, 70, -20);
  fruit::strawberryHalf(cr, 360, 318, 70, 20);
  fruit::strawberry(cr, 120, 590, 90, -20);
  fruit::strawberry(cr, 440, 590, 90, 18);
  return canvas;
}

void writeStand(AssetOutput& output) {
  output.writePng("scenes/strawberry/stand.png", stand());
  output.writePng("scenes/strawberry/board/bg.png", board());
}

const ModuleRegistration kRegistration("strawberry-stand", writeStand);
}  // namespace
