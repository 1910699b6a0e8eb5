#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/CleaningArt.h"

namespace {
constexpr Rgb kThread = palette::kCherry;
// The button the cook gets sewn on matches the jacket's own.
constexpr Rgb kButton = palette::kSky;

// A long needle from its eye (top right) to its point (bottom left), 100 x 100: the scene
// moves it down and to the left onto the button, point first.
void needle(cairo_t* cr, double line, bool withThread) {
  if (withThread) {
    shape::smoothOpen(cr, {{84, 18}, {96, 34}, {90, 58}, {72, 74}, {78, 94}});
    paint::outline(cr, 4 + 2 * line * 0.6);
    paint::outline(cr, 4, kThread);
    cairo_new_path(cr);
  }
  cairo_move_to(cr, 12, 80);
  cairo_line_to(cr, 80, 14);
  cairo_curve_to(cr, 86, 6, 96, 14, 90, 22);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line});
  shape::ellipse(cr, 85, 17, 3, 4.5);
  cleaning::fill(cr, palette::kOutline);
}

Canvas heldNeedle() {
  Canvas canvas(100, 100);
  needle(canvas.cr(), 3.5, true);
  return canvas;
}

// The slot's picture: a spool of red thread with the needle stuck through it.
Canvas icon() {
  Canvas canvas(cleaning::kToolIcon, cleaning::kToolIcon);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 46, 88, 30, 5);
  for (double y : {18.0, 78.0}) {
    shape::roundedBox(cr, 16, y - 6, 60, 12, 6);
    paint::cartoon(cr, palette::kCaramel, {.outlineWidth = 3.5});
  }
  shape::roundedBox(cr, 22, 24, 48, 48, 4);
  paint::cartoon(cr, kThread, {.outlineWidth = 3.5});
  for (double y : {34.0, 46.0, 58.0}) {
    cairo_move_to(cr, 24, y);
    cairo_line_to(cr, 68, y + 6);
  }
  paint::outline(cr, 2, kThread.shade(-0.3));
  cairo_new_path(cr);
  shape::roundedBox(cr, 16, 12, 60, 12, 6);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = 3.5});
  cairo_translate(cr, 22, -6);
  cairo_scale(cr, 0.78, 0.78);
  needle(cr, 3.5 / 0.78, false);
  return canvas;
}

// The sewn button, 22 x 22: four holes at the corners of the square the stitches draw.
Canvas button() {
  Canvas canvas(22, 22);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 11, 11, 9.5, 9.5);
  paint::cartoon(cr, kButton, {.outlineWidth = 2});
  for (double dx : {-4.0, 4.0})
    for (double dy : {-4.5, 4.5}) shape::ellipse(cr, 11 + dx, 11 + dy, 1.4, 1.4);
  cleaning::fill(cr, palette::kOutline);
  return canvas;
}

// A stitch of thread between two holes: across (therd) or up and down (therd-1).
Canvas stitch(bool upright) {
  const int w = upright ? 5 : 12, h = upright ? 12 : 5;
  Canvas canvas(w, h);
  shape::roundedBox(canvas.cr(), 0.5, 0.5, w - 1, h - 1, 2);
  paint::cartoon(canvas.cr(), kThread, {.outlineWidth = 1, .gloss = false});
  return canvas;
}

// Where the button goes, marked by a dashed golden ring. The ring image stands 17 to the left
// of the button and 6 below it, so the ring is drawn off its own centre, round the button,
// with the thread's loose end curling away to the lower left.
Canvas ring() {
  Canvas canvas(80, 60);
  cairo_t* cr = canvas.cr();
  const double cx = 40 + 17.3, cy = 30 - 6;
  shape::smoothOpen(cr, {{cx - 12, cy + 10}, {26, 44}, {10, 40}, {14, 54}, {30, 52}});
  paint::outline(cr, 4.5);
  paint::outline(cr, 2.5, kThread);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 16, 0, 6.2831853);
  paint::outline(cr, 6, palette::kOutline.withAlpha(0.6));
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  paint::outline(cr, 3.5, palette::kSunshine);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  return canvas;
}

void writeNeedleAndButton(AssetOutput& output) {
  output.writePng("scenes/cleaning/buttons/2.png", icon());
  output.writePng("scenes/cleaning/niddle.png", heldNeedle());
  output.writePng("scenes/cleaning/button.png", button());
  output.writePng("scenes/cleaning/therd.png", stitch(false));
  output.writePng("scenes/cleaning/therd-1.png", stitch(true));
  output.writePng("scenes/cleaning/button-ring-1.png", ring());
}

const ModuleRegistration kRegistration("cleaning-needle", writeNeedleAndButton);
}  // namespace
