#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
constexpr int kWidth = 120;
constexpr int kHeight = 720;
constexpr int kSlots = 6;
constexpr double kSlotStep = 110;

// The board of the step scenes' choice list: it stands at the right edge, clear of the next
// button, and holds six items, 110 points apart, the first 110 points below its top.
Canvas itemBoard() {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 5, 5, kWidth - 10, kHeight - 10, 34);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 5, .gloss = false});
  shape::roundedBox(cr, 15, 15, kWidth - 30, kHeight - 30, 26);
  paint::fillVertical(cr, palette::kCream, palette::kCream.shade(-0.06));
  paint::outline(cr, 2.5, palette::kPink.shade(-0.3));
  cairo_new_path(cr);
  for (int i = 1; i <= kSlots; ++i) {
    const double cy = i * kSlotStep;
    shape::roundedBox(cr, 16, cy - 44, kWidth - 32, 88, 22);
    paint::fillVertical(cr, palette::kWhite, palette::kPink.shade(0.75));
    paint::outline(cr, 3, palette::kPink.shade(-0.2));
    cairo_new_path(cr);
  }
  shape::star(cr, kWidth / 2.0, 40, 14, 6.5, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3});
  return canvas;
}

// The window in the top-left corner of every step scene: a snowy evening outside, with the
// snow particles falling from its top edge. The scene backgrounds leave it open.
Canvas snowyWindow() {
  Canvas canvas(180, 270);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 6, 6, 168, 258, 20);
  paint::fillVertical(cr, palette::kOcean.shade(-0.25), palette::kSky.shade(0.3));
  cairo_new_path(cr);
  cairo_save(cr);
  shape::roundedBox(cr, 6, 6, 168, 258, 20);
  cairo_clip(cr);
  shape::ellipse(cr, 40, 250, 110, 60);
  shape::ellipse(cr, 160, 262, 100, 56);
  paint::fillVertical(cr, palette::kWhite, palette::kSilver.shade(0.4));
  cairo_new_path(cr);
  shape::star(cr, 130, 50, 9, 4, 5);
  shape::star(cr, 52, 80, 6, 2.8, 5);
  shape::star(cr, 150, 120, 5, 2.4, 5);
  cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.9);
  cairo_fill(cr);
  shape::ellipse(cr, 50, 48, 20, 20);
  paint::cartoon(cr, palette::kCream, {.outlineWidth = 0});
  cairo_restore(cr);
  shape::roundedBox(cr, 6, 6, 168, 258, 20);
  paint::outline(cr, 12, palette::kCaramel);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 10);
  cairo_line_to(cr, 90, 260);
  cairo_move_to(cr, 10, 135);
  cairo_line_to(cr, 170, 135);
  paint::outline(cr, 12);
  paint::outline(cr, 7, palette::kCaramel.shade(0.1));
  cairo_new_path(cr);
  return canvas;
}

void writeStepFrame(AssetOutput& output) {
  output.writePng("scenes/cleaning/item-grid.png", itemBoard());
  output.writePng("scenes/cleaning/bg-back-part.png", snowyWindow());
}

const ModuleRegistration kRegistration("step-frame", writeStepFrame);
}  // namespace
