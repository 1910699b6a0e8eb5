#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shop/Pastries.h"

namespace {
// Image coordinates (y down). The top's front edge at 460 hides the cook below the jacket
// (the cook stands at design y 550, feet lower); the front reaches the floor at 592, behind
// the child's feet.
constexpr double kTop = 442, kEdge = 460, kFoot = 592;
// The glass case and the panels in the counter's front.
constexpr double kPanelTop = kEdge + 14, kPanelHeight = kFoot - 30 - kPanelTop;
constexpr Rgb kWood = Rgb::hex(0xd9965b);

// The glass case in the counter's front, with cupcakes on a rack.
void displayCase(cairo_t* cr) {
  shape::roundedBox(cr, 40, kPanelTop, 300, kPanelHeight, 16);
  paint::fillVertical(cr, Rgb::hex(0xe8f8ff), Rgb::hex(0xbfe6f7));
  paint::outline(cr, 5);
  cairo_new_path(cr);
  const Rgb frostings[] = {palette::kPink, palette::kMint, palette::kSunshine, palette::kGrape,
                           palette::kTangerine};
  const double rack = kPanelTop + kPanelHeight - 12;
  for (int i = 0; i < 5; ++i) pastry::cupcake(cr, 76 + i * 57, rack, 44, frostings[i].shade(0.2));
  cairo_move_to(cr, 48, rack + 2);
  cairo_line_to(cr, 332, rack + 2);
  paint::outline(cr, 5, palette::kSilver.shade(-0.2));
  cairo_new_path(cr);
  // The glass's shine.
  cairo_move_to(cr, 70, kPanelTop + 8);
  cairo_line_to(cr, 104, kPanelTop + 8);
  cairo_line_to(cr, 74, kPanelTop + kPanelHeight - 6);
  cairo_line_to(cr, 48, kPanelTop + kPanelHeight - 6);
  cairo_close_path(cr);
  paint::flat(cr, palette::kWhite.withAlpha(0.45));
}

void frontPanels(cairo_t* cr) {
  for (double x : {360.0, 500.0}) {
    shape::roundedBox(cr, x, kPanelTop, 120, kPanelHeight, 14);
    paint::fillVertical(cr, palette::kPink.shade(0.25), palette::kPink.shade(-0.05));
    paint::outline(cr, 4);
    cairo_new_path(cr);
    shape::heart(cr, x + 60, kPanelTop + kPanelHeight / 2, 40);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4});
  }
}

void till(cairo_t* cr) {
  paint::softShadow(cr, 574, kTop + 4, 56, 8);
  shape::roundedBox(cr, 528, kTop - 52, 92, 58, 12);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 5});
  shape::roundedBox(cr, 540, kTop - 88, 64, 40, 8);
  paint::cartoon(cr, palette::kOcean.shade(0.2), {.outlineWidth = 4});
  shape::roundedBox(cr, 548, kTop - 80, 48, 20, 4);
  paint::flat(cr, palette::kMint.shade(0.5));
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      shape::roundedBox(cr, 542 + column * 24, kTop - 40 + row * 18, 16, 12, 4);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 2.5, .gloss = false});
}

// The counter across the shop, in front of the cook's legs and behind the child's.
Canvas frontCounter() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, -10, kEdge, 660, kFoot - kEdge);
  paint::fillVertical(cr, palette::kPink.shade(0.45), palette::kPink.shade(0.1));
  paint::outline(cr, 6);
  cairo_new_path(cr);
  displayCase(cr);
  frontPanels(cr);
  cairo_rectangle(cr, -10, kFoot - 20, 660, 20);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5, .gloss = false});
  shape::roundedBox(cr, -20, kTop, 680, kEdge - kTop + 8, 8);
  paint::cartoon(cr, kWood.shade(0.15), {.outlineWidth = 6});
  till(cr);
  pastry::layerCake(cr, 312, kTop + 6, 80, palette::kCream, palette::kPink);
  return canvas;
}

void writeCounter(AssetOutput& output) {
  output.writePng("scenes/shop/front-counter.png", frontCounter());
}

const ModuleRegistration kRegistration("shop-counter", writeCounter);
}  // namespace
