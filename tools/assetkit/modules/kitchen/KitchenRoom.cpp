#include <utility>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
using kitchen::fill;
using kitchen::kWood;

constexpr Rgb kWall = Rgb::hex(0xfff0d8);
constexpr Rgb kCupboard = Rgb::hex(0x8fd3c7);
// Image rows (y down) of the design heights the three kitchen steps share.
constexpr double kHorizon = 960 - kitchen::kTableBack;
constexpr double kFrontEdge = 960 - kitchen::kTableFront;
constexpr double kCounterTop = 484;

// A quiet wall: soft stripes above, pale tiles behind the back counter, and light in the
// middle where the cook stands.
void wall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 640, kHorizon);
  paint::fillVertical(cr, kWall, kWall.shade(-0.05));
  cairo_new_path(cr);
  for (int i = 0; i < 11; ++i) cairo_rectangle(cr, 12 + i * 64, 0, 28, 300);
  fill(cr, Rgb::hex(0xffd9a8).withAlpha(0.25));
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 14; ++column)
      shape::roundedBox(cr, column * 48 - (row % 2) * 24 + 2, 302 + row * 42, 44, 38, 6);
  fill(cr, palette::kWhite.withAlpha(0.55));
  cairo_arc(cr, 330, 380, 300, 0, 6.2831853);
  paint::fillRadial(cr, palette::kWhite.withAlpha(0.55), palette::kWhite.withAlpha(0));
  cairo_new_path(cr);
}

void clock(cairo_t* cr) {
  shape::ellipse(cr, 468, 112, 40, 40);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 5});
  shape::ellipse(cr, 468, 112, 30, 30);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3, .gloss = false});
  cairo_move_to(cr, 468, 112);
  cairo_line_to(cr, 468, 92);
  cairo_move_to(cr, 468, 112);
  cairo_line_to(cr, 482, 118);
  kitchen::stroke(cr, 5, palette::kOutline);
}

// Low cupboards along the back wall, their top just below the cook's belt.
void backCounter(cairo_t* cr) {
  cairo_rectangle(cr, -10, kCounterTop + 14, 660, kHorizon - kCounterTop);
  paint::fillVertical(cr, kCupboard.shade(0.1), kCupboard.shade(-0.15));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    shape::roundedBox(cr, 8 + i * 128, kCounterTop + 26, 112, 110, 12);
    paint::fillVertical(cr, kCupboard.shade(0.2), kCupboard.shade(-0.05));
    paint::outline(cr, 3.5);
    cairo_new_path(cr);
    shape::ellipse(cr, 64 + i * 128, kCounterTop + 46, 8, 8);
    paint::cartoon(cr, palette::kGold, {.outlineWidth = 3});
  }
  shape::roundedBox(cr, -10, kCounterTop, 660, 22, 8);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5, .gloss = false});
}

// The step frame's snowy window shows through a hole at the top left.
void windowHole(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  shape::roundedBox(cr, -5, 73, 168, 258, 20);
  cairo_fill(cr);
  cairo_restore(cr);
  shape::roundedBox(cr, -5, 73, 168, 258, 20);
  paint::outline(cr, 14, palette::kOutline);
  paint::outline(cr, 8, palette::kWhite);
  cairo_new_path(cr);
  shape::roundedBox(cr, -12, 326, 186, 18, 8);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
}

// Back wall, cupboards and the window: everything behind the cook.
Canvas back() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  wall(cr);
  clock(cr);
  backCounter(cr);
  windowHole(cr);
  return canvas;
}

// The work table in front of the cook: a light wooden top from the horizon to its front
// edge, brightest in the middle where the food stands, then the front face.
Canvas table() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, -10, kHorizon, 660, kFrontEdge - kHorizon);
  paint::fillVertical(cr, kWood.shade(0.35), kWood.shade(0.1));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  for (double y : {kHorizon + 60, kHorizon + 140, kHorizon + 210}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 640, y);
  }
  kitchen::stroke(cr, 2.5, kWood.shade(-0.05).withAlpha(0.6));
  cairo_arc(cr, 330, kHorizon + 140, 230, 0, 6.2831853);
  paint::fillRadial(cr, palette::kWhite.withAlpha(0.35), palette::kWhite.withAlpha(0));
  cairo_new_path(cr);
  shape::roundedBox(cr, -10, kFrontEdge - 6, 660, 26, 10);
  paint::cartoon(cr, kWood.shade(0.05), {.outlineWidth = 5});
  cairo_rectangle(cr, -10, kFrontEdge + 18, 660, 960 - kFrontEdge);
  paint::fillVertical(cr, kWood.shade(-0.2), kWood.shade(-0.4));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  return canvas;
}

// Wall shelves at (320, 496) for the tool slots of the batter and chocolate steps: each
// plank's top lies where the feet of both steps' tools in the slots above it meet, within a
// few points, so none floats and none sinks more than the plank's top face.
Canvas toolShelves() {
  Canvas canvas(640, 600);
  cairo_t* cr = canvas.cr();
  const std::pair<double, double> planks[] = {{14, 108},  {14, 291},  {14, 438},
                                              {500, 117}, {500, 278}, {500, 436}};
  for (double x : {22.0, 618.0}) kitchen::shelfUpright(cr, x, 100, 380);
  for (const auto& [x, y] : planks) kitchen::shelfPlank(cr, x, y, 126);
  return canvas;
}

void writeKitchenRoom(AssetOutput& output) {
  output.writePng("scenes/cakeMix/bg-p-1.png", back());
  output.writePng("scenes/cakeMix/bg-p-2.png", table());
  output.writePng("scenes/cakeMix/btn-stand.png", toolShelves());
}

const ModuleRegistration kRegistration("kitchen-room", writeKitchenRoom);
}  // namespace
