#include <cmath>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

// The kitchen behind the cake steps, in two pictures so that the cook stands between them: the
// wall with the counter behind the cook, and the table in front of the cook's legs. Image
// coordinates (y down); the table's back edge runs at design y 400, its front edge at 90.
namespace {
constexpr int kWidth = 640, kHeight = 960;
constexpr double kTableBack = 560, kTableFront = 866, kCounterTop = 420;

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void tiledWall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWidth, kTableBack);
  paint::fillVertical(cr, palette::kCream.shade(0.3), palette::kPink.shade(0.78));
  cairo_new_path(cr);
  // A light on the middle, where the cake stands.
  paint::glow(cr, 330, 380, 300, palette::kWhite.withAlpha(0.55));
  for (double y = 20; y < kCounterTop; y += 48)
    for (double x = (int(y / 48) % 2) * 24; x < kWidth; x += 48)
      shape::roundedBox(cr, x + 3, y + 3, 42, 42, 8);
  setColour(cr, palette::kPink.withAlpha(0.12));
  cairo_fill(cr);
}

void jar(cairo_t* cr, double x, double bottom, double w, double h, Rgb lid, Rgb inside) {
  shape::roundedBox(cr, x - w / 2, bottom - h, w, h, w * 0.25);
  paint::fillVertical(cr, inside.shade(0.25), inside);
  paint::highlight(cr, 0.35);
  paint::outline(cr, 3);
  cairo_new_path(cr);
  shape::roundedBox(cr, x - w / 2 - 2, bottom - h - 8, w + 4, 12, 5);
  paint::cartoon(cr, lid, {.outlineWidth = 3});
}

void wallShelf(cairo_t* cr) {
  const double y = 300;
  jar(cr, 480, y, 34, 46, palette::kCherry, palette::kSunshine.shade(0.3));
  jar(cr, 526, y, 30, 60, palette::kSky, palette::kCaramel.shade(0.3));
  jar(cr, 570, y, 36, 40, palette::kMint, palette::kPink.shade(0.3));
  shape::roundedBox(cr, 440, y, 190, 14, 6);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = 3});
}

// The counter behind the cook: a worktop and a row of cupboard doors.
void counter(cairo_t* cr) {
  cairo_rectangle(cr, 0, kCounterTop + 16, kWidth, kTableBack - kCounterTop);
  paint::fillVertical(cr, palette::kMint.shade(0.45), palette::kMint.shade(0.1));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (double x = 170; x < kWidth; x += 118) {
    shape::roundedBox(cr, x + 8, kCounterTop + 32, 102, 120, 10);
    paint::outline(cr, 3, palette::kLeaf.shade(-0.1));
    cairo_new_path(cr);
    shape::ellipse(cr, x + 96, kCounterTop + 90, 5, 5);
    paint::cartoon(cr, palette::kGold, {.outlineWidth = 2});
  }
  jar(cr, 560, kCounterTop + 4, 40, 54, palette::kGrape, palette::kCream);
  jar(cr, 196, kCounterTop + 4, 36, 44, palette::kTangerine, palette::kMint.shade(0.5));
  shape::roundedBox(cr, -10, kCounterTop, kWidth + 20, 20, 8);
  paint::cartoon(cr, palette::kCream.shade(-0.05), {.outlineWidth = 4});
}

Canvas wall() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  tiledWall(cr);
  wallShelf(cr);
  counter(cr);
  // The snowy window drawn under this picture shows through here.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, kHeight - 890, 165, 890 - 625);
  cairo_fill(cr);
  return canvas;
}

// The wooden table top in perspective, its rounded front edge and its front below.
Canvas table() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, kTableBack, kWidth, kTableFront - kTableBack);
  paint::fillVertical(cr, palette::kCaramel.shade(0.45), palette::kCaramel.shade(0.2));
  cairo_new_path(cr);
  for (double x = -400; x < kWidth + 400; x += 110) {
    cairo_move_to(cr, 320 + (x - 320) * 0.55, kTableBack);
    cairo_line_to(cr, x, kTableFront);
  }
  for (double y : {620.0, 700.0, 790.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kWidth, y);
  }
  paint::outline(cr, 2, palette::kCaramel.shade(-0.05).withAlpha(0.35));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, kTableBack);
  cairo_line_to(cr, kWidth, kTableBack);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::roundedBox(cr, -10, kTableFront - 6, kWidth + 20, 26, 12);
  paint::cartoon(cr, palette::kCaramel.shade(0.1), {.outlineWidth = 4});
  cairo_rectangle(cr, -10, kTableFront + 20, kWidth + 20, kHeight - kTableFront);
  paint::fillVertical(cr, palette::kCaramel.shade(-0.25), palette::kChocolate);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  return canvas;
}

void writeKitchenBackdrop(AssetOutput& output) {
  output.writePng("scenes/cakeMix/bg-p-1.png", wall());
  output.writePng("scenes/cakeMix/bg-p-2.png", table());
}

const ModuleRegistration kRegistration("cakeMix-backdrop", writeKitchenBackdrop);
}  // namespace
