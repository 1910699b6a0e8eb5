#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/CleaningArt.h"

namespace {
using cleaning::fill;

constexpr Rgb kWall = Rgb::hex(0xf6e3f4);
constexpr Rgb kWood = Rgb::hex(0xd9965b);
constexpr Rgb kFloor = Rgb::hex(0xe8b27a);
// The floor meets the wall 400 points up; the cook stands on the rug at (330, 326).
constexpr double kSkirting = 560;
constexpr double kDresserTop = 302;

void wall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 640, kSkirting);
  paint::fillVertical(cr, kWall, kWall.shade(-0.06));
  cairo_new_path(cr);
  for (int i = 0; i < 11; ++i) cairo_rectangle(cr, 10 + i * 64, 0, 26, kSkirting);
  fill(cr, palette::kWhite.withAlpha(0.35));
  // The middle of the room is lit, so the cook stands out.
  cairo_arc(cr, 330, 420, 300, 0, 6.2831853);
  paint::fillRadial(cr, palette::kWhite.withAlpha(0.6), palette::kWhite.withAlpha(0));
  cairo_new_path(cr);
}

void floor(cairo_t* cr) {
  cairo_rectangle(cr, 0, kSkirting, 640, 960 - kSkirting);
  paint::fillVertical(cr, kFloor.shade(0.1), kFloor.shade(-0.2));
  cairo_new_path(cr);
  for (int i = 1; i < 6; ++i) {
    const double y = kSkirting + i * i * 14.0;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 640, y);
  }
  paint::outline(cr, 3, kFloor.shade(-0.35));
  cairo_new_path(cr);
  cairo_rectangle(cr, -10, kSkirting - 14, 660, 18);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
}

// The round rug the cook stands on, with a scalloped edge.
void rug(cairo_t* cr) {
  shape::blob(cr, 330, 652, 214, 58, 18, 0.05);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5, .gloss = false});
  shape::ellipse(cr, 330, 650, 176, 44);
  paint::fillVertical(cr, palette::kPink.shade(0.35), palette::kPink.shade(0.1));
  paint::outline(cr, 3, palette::kBubblegum.shade(-0.2));
  cairo_new_path(cr);
  paint::softShadow(cr, 330, 640, 100, 16, 0.3);
  paint::softShadow(cr, 570, 582, 50, 9, 0.25);
}

// The chest of drawers on the right: the pump stands on it while it works, left of the hat box.
void dresser(cairo_t* cr) {
  paint::softShadow(cr, 500, 578, 130, 10);
  shape::roundedBox(cr, 392, kDresserTop + 16, 224, 256, 14);
  paint::cartoon(cr, kWood, {.outlineWidth = 5});
  for (int row = 0; row < 3; ++row) {
    const double y = kDresserTop + 32 + row * 80;
    shape::roundedBox(cr, 408, y, 192, 66, 10);
    paint::fillVertical(cr, kWood.shade(0.15), kWood.shade(-0.1));
    paint::outline(cr, 4);
    cairo_new_path(cr);
    shape::ellipse(cr, 504, y + 33, 10, 10);
    paint::cartoon(cr, palette::kGold, {.outlineWidth = 3});
  }
  shape::roundedBox(cr, 380, kDresserTop, 248, 22, 10);
  paint::cartoon(cr, kWood.shade(0.1), {.outlineWidth = 5});
  shape::roundedBox(cr, 548, kDresserTop - 54, 64, 54, 12);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 4});
  shape::roundedBox(cr, 542, kDresserTop - 62, 76, 16, 8);
  paint::cartoon(cr, palette::kSky.shade(-0.15), {.outlineWidth = 4});
  shape::heart(cr, 580, kDresserTop - 26, 22);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3});
}

void mirror(cairo_t* cr) {
  shape::ellipse(cr, 568, 160, 58, 76);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 5});
  shape::ellipse(cr, 568, 160, 44, 62);
  paint::fillVertical(cr, Rgb::hex(0xd8f4ff), Rgb::hex(0x9fd8f0));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 546, 130);
  cairo_line_to(cr, 568, 106);
  cairo_move_to(cr, 548, 156);
  cairo_line_to(cr, 586, 116);
  paint::outline(cr, 6, palette::kWhite.withAlpha(0.8));
  cairo_new_path(cr);
}

// The step frame's snowy window shows through a hole at the top left, under a curtain.
void windowHole(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  shape::roundedBox(cr, -5, 73, 168, 258, 20);
  cairo_fill(cr);
  cairo_restore(cr);
  shape::smoothClosed(cr, {{150, 50}, {212, 56}, {190, 200}, {204, 344}, {156, 350}, {170, 200}});
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 5});
  cairo_move_to(cr, -10, 48);
  for (int i = 0; i < 5; ++i) {
    const double x = -10 + i * 46;
    cairo_curve_to(cr, x + 4, 96, x + 42, 96, x + 46, 48);
  }
  cairo_line_to(cr, 220, 36);
  cairo_line_to(cr, -10, 36);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5});
}

// The dressing room behind the getting-ready step.
Canvas room() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  wall(cr);
  mirror(cr);
  floor(cr);
  rug(cr);
  dresser(cr);
  windowHole(cr);
  return canvas;
}

// The rack the tools and the two list buttons rest on, at (72, 511): five round plates at
// the slots (66, 710), (66, 608), (60, 476) and the list buttons (64, 364), (62, 258), on two
// posts, open between them so the window shows through.
Canvas toolRack() {
  Canvas canvas(130, 620);
  cairo_t* cr = canvas.cr();
  for (double x : {14.0, 116.0}) {
    shape::roundedBox(cr, x - 7, 20, 14, 590, 7);
    paint::cartoon(cr, kWood, {.outlineWidth = 4});
  }
  struct Plate {
    double x, y;
    Rgb rim;
  };
  const Plate plates[] = {{59, 111, palette::kSky},
                          {59, 213, palette::kSky},
                          {53, 345, palette::kSky},
                          {57, 457, palette::kPink},
                          {55, 563, palette::kPink}};
  for (const Plate& plate : plates) {
    shape::roundedBox(cr, 8, plate.y - 6, 114, 12, 6);
    paint::cartoon(cr, kWood.shade(0.1), {.outlineWidth = 4});
    shape::ellipse(cr, plate.x, plate.y, 50, 50);
    paint::cartoon(cr, plate.rim, {.outlineWidth = 4, .gloss = false});
    shape::ellipse(cr, plate.x, plate.y, 42, 42);
    paint::fillRadial(cr, palette::kWhite, palette::kCream);
    paint::outline(cr, 2.5, plate.rim.shade(-0.3));
    cairo_new_path(cr);
  }
  shape::star(cr, 65, 22, 18, 8, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3.5});
  return canvas;
}

void writeDressingRoom(AssetOutput& output) {
  output.writePng("scenes/cleaning/bg-1.png", room());
  output.writePng("scenes/cleaning/btn-grid.png", toolRack());
}

const ModuleRegistration kRegistration("cleaning-room", writeDressingRoom);
}  // namespace
