#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The oven's pieces are placed separately; in the body's picture (340 x 190, at (326, 566))
// the cavity lies under the door (door at x 19.5 to 269.5 from the body's left edge, 26 to
// 176 from its top), the button's place on the right panel at (308, 37). The cook stands
// behind it, so the body stays low over the door, just above the door's frame, and only the
// control panel on the right, clear of the cook's face, rises to hold the button.
constexpr Rgb kBody = Rgb::hex(0xf4f1ec);
constexpr double kBodyTop = 31, kPanelTop = 4;

Canvas body() {
  Canvas canvas(340, 190);
  cairo_t* cr = canvas.cr();
  for (double x : {40.0, 300.0}) {
    shape::roundedBox(cr, x - 16, 172, 32, 16, 6);
    paint::cartoon(cr, palette::kOutline.shade(0.3), {.outlineWidth = 3});
  }
  // The box and the raised panel overlap: outlined first, so the fill covers the seam.
  shape::roundedBox(cr, 4, kBodyTop, 332, 178 - kBodyTop, 22);
  shape::roundedBox(cr, 272, kPanelTop, 64, 178 - kPanelTop, 22);
  paint::outline(cr, 5);
  paint::fillVertical(cr, palette::kCherry.shade(0.15), palette::kCherry.shade(-0.15));
  paint::highlight(cr);
  cairo_new_path(cr);
  shape::roundedBox(cr, 16, kBodyTop + 14, 258, 170 - kBodyTop - 14, 14);
  paint::fillVertical(cr, palette::kOutline.shade(0.15), palette::kOutline.shade(0.35));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::roundedBox(cr, 282, kPanelTop + 8, 46, 170 - kPanelTop - 8, 12);
  paint::cartoon(cr, kBody, {.outlineWidth = 4, .gloss = false});
  shape::roundedBox(cr, 288, 76, 34, 20, 5);
  paint::cartoon(cr, palette::kOutline.shade(0.2), {.outlineWidth = 3, .gloss = false});
  for (double y : {76.0 + 6, 76.0 + 14}) {
    cairo_move_to(cr, 294, y);
    cairo_line_to(cr, 316, y);
  }
  kitchen::stroke(cr, 2, palette::kMint);
  shape::ellipse(cr, 305, 134, 16, 16);
  paint::cartoon(cr, kitchen::kSteel, {.outlineWidth = 3});
  cairo_move_to(cr, 305, 134);
  cairo_line_to(cr, 305, 121);
  kitchen::stroke(cr, 3, palette::kOutline);
  return canvas;
}

// 250 x 150: the glass door, hinged at its left edge, the handle at the right; its frame
// starts 14 below the picture's top, under the body's low top. The window is cut out of the
// frame and only tinted, so the dark cavity, and the light and the cake while it bakes, show
// through it.
Canvas door() {
  Canvas canvas(250, 150);
  cairo_t* cr = canvas.cr();
  const auto window = [cr] { shape::roundedBox(cr, 22, 28, 180, 102, 10); };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  shape::roundedBox(cr, 4, 14, 242, 132, 14);
  window();
  paint::cartoon(cr, kBody, {.outlineWidth = 4, .gloss = false});
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  window();
  paint::fillVertical(cr, Rgb::hex(0x9fd8f0).withAlpha(0.3), Rgb::hex(0x4a6a80).withAlpha(0.4));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (double x : {60.0, 92.0}) {
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x - 24, 80);
  }
  kitchen::stroke(cr, 6, palette::kWhite.withAlpha(0.6));
  shape::roundedBox(cr, 216, 38, 16, 84, 8);
  paint::cartoon(cr, kitchen::kSteel, {.outlineWidth = 4});
  return canvas;
}

// 220 x 120: the warm light inside while it bakes, shown through the open or glass door.
Canvas light() {
  Canvas canvas(220, 120);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 4, 18, 212, 98, 12);
  paint::fillVertical(cr, palette::kSunshine.withAlpha(0.75), palette::kTangerine.withAlpha(0.55));
  cairo_clip(cr);
  paint::glow(cr, 110, 42, 62, palette::kWhite.withAlpha(0.8));
  return canvas;
}

// 56 x 56: the start button, a green disc with a play mark.
Canvas startButton() {
  Canvas canvas(56, 56);
  cairo_t* cr = canvas.cr();
  buttons::roundBase(cr, 28, 28, 24, palette::kMint);
  cairo_move_to(cr, 22, 16);
  cairo_line_to(cr, 38, 28);
  cairo_line_to(cr, 22, 40);
  cairo_close_path(cr);
  buttons::whiteIcon(cr, 3);
  return canvas;
}

// 150 x 260 at (78, 626): two wall shelves whose tops meet the feet of the bowl and the
// mould in their slots (62, 762) and (72, 604).
Canvas toolShelf() {
  Canvas canvas(150, 260);
  cairo_t* cr = canvas.cr();
  kitchen::shelfUpright(cr, 18, 10, 240);
  for (double y : {25.0, 193.0}) kitchen::shelfPlank(cr, 8, y, 136);
  return canvas;
}

void writeMicrowave(AssetOutput& output) {
  output.writePng("scenes/bake/maicrowavw.png", body());
  output.writePng("scenes/bake/maicrowavw-glass-door.png", door());
  output.writePng("scenes/bake/maicrowavw-on-light.png", light());
  output.writePng("scenes/bake/maicrowavw-btn.png", startButton());
  output.writePng("scenes/bake/stand 2.png", toolShelf());
}

const ModuleRegistration kRegistration("bake-microwave", writeMicrowave);
}  // namespace
