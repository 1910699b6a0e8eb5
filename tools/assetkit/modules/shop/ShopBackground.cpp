#include <cmath>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shop/Pastries.h"

namespace {
// Image coordinates (y down). The floor starts at 600, hidden behind the counter up to 590;
// the characters' faces stand between 220 and 400, in front of the plain middle of the wall.
constexpr double kFloorTop = 600;
constexpr Rgb kWall = Rgb::hex(0xffe9ef);
constexpr Rgb kWood = Rgb::hex(0xd9965b);

void wall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 640, kFloorTop);
  paint::fillVertical(cr, kWall, kWall.shade(-0.06));
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) cairo_rectangle(cr, i * 56 + 14, 0, 28, kFloorTop);
  paint::flat(cr, palette::kWhite.withAlpha(0.45));
  for (int i = 0; i < 11; ++i) shape::heart(cr, 56 + i * 56, 470 + (i % 2) * 30, 14);
  paint::flat(cr, palette::kPink.withAlpha(0.3));
}

// A striped awning with a scalloped hem across the top of the shop.
void awning(cairo_t* cr) {
  for (int i = 0; i < 9; ++i) {
    const double x = i * 80 - 20;
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + 80, -10);
    cairo_line_to(cr, x + 80, 62);
    cairo_curve_to(cr, x + 80, 100, x, 100, x, 62);
    cairo_close_path(cr);
    paint::cartoon(cr, i % 2 ? palette::kWhite : palette::kBubblegum, {.outlineWidth = 5});
  }
}

void sign(cairo_t* cr) {
  for (double x : {250.0, 390.0}) {
    cairo_move_to(cr, x, 84);
    cairo_line_to(cr, x, 112);
    paint::outline(cr, 5);
    cairo_new_path(cr);
  }
  shape::roundedBox(cr, 170, 108, 300, 82, 28);
  paint::cartoon(cr, palette::kChocolate.shade(0.15), {.outlineWidth = 6});
  shape::roundedBox(cr, 182, 118, 276, 62, 20);
  paint::outline(cr, 3, palette::kCream.withAlpha(0.7));
  cairo_new_path(cr);
  lettering::drawCentred(
      cr, "Cake Shop", 320, 150,
      {.size = 44, .top = palette::kPink.shade(0.4), .bottom = palette::kBubblegum, .rimWidth = 5});
  for (double x : {150.0, 490.0}) {
    shape::star(cr, x, 150, 18, 8, 5);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
  }
}

void shelfBoard(cairo_t* cr, double x, double y, double width) {
  shape::roundedBox(cr, x, y, width, 18, 8);
  paint::cartoon(cr, kWood, {.outlineWidth = 5});
  for (double bracket : {x + 18, x + width - 30}) shape::roundedBox(cr, bracket, y + 16, 12, 22, 4);
  paint::cartoon(cr, kWood.shade(-0.2), {.outlineWidth = 4, .gloss = false});
}

// Shelves of cakes on both side walls, clear of the faces in the middle; the till stands
// on the counter below the right one.
void shelves(cairo_t* cr) {
  shelfBoard(cr, -10, 300, 140);
  pastry::layerCake(cr, 60, 300, 96, palette::kPink, palette::kWhite);
  shelfBoard(cr, -10, 400, 140);
  pastry::cupcake(cr, 34, 400, 50, palette::kMint);
  pastry::cupcake(cr, 94, 400, 50, palette::kSunshine);
  shelfBoard(cr, 510, 300, 140);
  pastry::layerCake(cr, 578, 300, 96, palette::kChocolate.shade(0.2), palette::kPink);
}

// A round window on the street between the shelves, high behind the cook's cap.
void window(cairo_t* cr) {
  shape::ellipse(cr, 320, 232, 46, 40);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5});
  shape::ellipse(cr, 320, 232, 34, 28);
  paint::fillVertical(cr, Rgb::hex(0x8fdcff), Rgb::hex(0xd8f4ff));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::blob(cr, 330, 226, 16, 7, 4, 0.2);
  paint::flat(cr, palette::kWhite.withAlpha(0.9));
}

// Pink and cream tiles, wider towards the front.
void floor(cairo_t* cr) {
  cairo_rectangle(cr, 0, kFloorTop, 640, 360);
  paint::fillVertical(cr, palette::kCream, palette::kCream.shade(-0.08));
  cairo_new_path(cr);
  constexpr int kRows = 6;
  double rowTop = kFloorTop;
  for (int row = 0; row < kRows; ++row) {
    const double height = 36 + row * 14;
    const double width = 64 + row * 22;
    const double shift = 320 - width * 5.5;
    for (int column = -1; column < 12; ++column) {
      if ((row + column) % 2 == 0) continue;
      cairo_rectangle(cr, shift + column * width, rowTop, width, height);
    }
    rowTop += height;
  }
  paint::flat(cr, palette::kPink.withAlpha(0.35));
  cairo_move_to(cr, 0, kFloorTop);
  cairo_line_to(cr, 640, kFloorTop);
  paint::outline(cr, 5);
  cairo_new_path(cr);
}

Canvas background() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  wall(cr);
  window(cr);
  shelves(cr);
  floor(cr);
  awning(cr);
  sign(cr);
  return canvas;
}

void writeBackground(AssetOutput& output) {
  output.writePng("scenes/shop/bg.png", background());
}

const ModuleRegistration kRegistration("shop-background", writeBackground);
}  // namespace
