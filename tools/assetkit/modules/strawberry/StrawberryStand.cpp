#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The stand at (320, 496), 640 x 720: its top is at design y 856, so a slot at design y
// stands at 856 - y in the picture. The plates hold the five tools of the slots (70, 685),
// (74, 530), (82, 358) and (572, 687), (572, 542); the posts stand on the table.
constexpr double kTop = 856;

Canvas stand() {
  Canvas canvas(640, 720);
  const double post = kTop - fruit::kRackFoot;
  fruit::rack(canvas.cr(), {.postX = 40,
                            .postBottom = post,
                            .plates = {{70, kTop - 685}, {74, kTop - 530}, {82, kTop - 358}},
                            .rim = palette::kPink});
  fruit::rack(canvas.cr(), {.postX = 600,
                            .postBottom = post,
                            .plates = {{572, kTop - 687}, {572, kTop - 542}},
                            .rim = palette::kPink});
  return canvas;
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
