/*
 * Builds the main menu's backdrop and the separate strip of sea laid over its window. The backdrop
 * is painted from back to front on one canvas: the wall first, then the pieces from KitchenWall.
 * The strip uses the same sky and ocean colours as the window's own sea, and its size and place
 * are tied to the window's pane, so the two must be changed together.
 */
#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/mainMenu/KitchenWall.h"

namespace {
constexpr Rgb kWall = Rgb::hex(0xfff0d2);
constexpr Rgb kTile = Rgb::hex(0xd6f0fb);

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void wall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 640, 960);
  paint::fillVertical(cr, kWall, kWall.shade(-0.08));
  cairo_new_path(cr);
  // The dots gather in one path and are filled once. Odd rows shift by 36, half the column step;
  // the last row, at y 638, is covered by the white band painted next.
  for (int row = 0; row < 14; ++row)
    for (int column = 0; column < 9; ++column)
      shape::ellipse(cr, 36 + column * 72 + (row % 2) * 36, 40 + row * 46, 6, 6);
  setColour(cr, palette::kPink.withAlpha(0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 610, 640, 92);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 14; ++column) {
      // Tiles of 42 x 40 on steps of 46 x 44 leave 4 wide white joints. The two rows end at 698,
      // which leaves the same margin inside the band's 610 to 702.
      shape::roundedBox(cr, column * 46 + (row % 2) * 23 - 20, 614 + row * 44, 42, 40, 6);
      paint::fillVertical(cr, kTile, kTile.shade(-0.1));
      cairo_new_path(cr);
    }
}

// The kitchen behind the characters; the window's sea is left for the rippling water.
Canvas background() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  wall(cr);
  // The counter must come before the fridge, which reaches down to y 790 and stands in front of
  // the counter top at 700.
  kitchen::counter(cr);
  kitchen::fridge(cr);
  kitchen::shelf(cr);
  kitchen::window(cr);
  kitchen::clock(cr);
  kitchen::bunting(cr);
  return canvas;
}

// 180 x 130, laid over the window's pane at (526, 456): waves, glints and a little boat.
Canvas water() {
  // The pane is 180 wide as well. Height 456 from the bottom is image row 504, and 65 either way
  // gives 439 to 569, starting where the window's painted sea starts.
  Canvas canvas(180, 130);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 180, 130);
  paint::fillVertical(cr, palette::kSky, palette::kOcean);
  cairo_new_path(cr);
  for (int row = 0; row < 5; ++row) {
    for (int i = 0; i < 5; ++i) {
      const double x = 12 + i * 38 + (row % 2) * 18, y = 20 + row * 24;
      shape::smoothOpen(cr, {{x - 10, y}, {x, y - 5}, {x + 10, y}});
    }
  }
  paint::outline(cr, 3, palette::kWhite.withAlpha(0.7));
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 12);
  cairo_line_to(cr, 96, 48);
  cairo_line_to(cr, 122, 48);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3});
  cairo_move_to(cr, 80, 50);
  cairo_line_to(cr, 130, 50);
  cairo_line_to(cr, 122, 62);
  cairo_line_to(cr, 88, 62);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 3});
  return canvas;
}

void writeBackground(AssetOutput& output) {
  output.writePng("scenes/mainMenu/bg.png", background());
  output.writePng("scenes/mainMenu/bg-water.png", water());
}

const ModuleRegistration kRegistration("main-menu-background", writeBackground);
}  // namespace
