#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The oven's pieces are placed separately; in the body's picture (340 x 190, at (326, 566),
// kept low so the cook's eyes still show above it) the cavity lies under the door (door at x
// 19.5 to 269.5 from the body's left edge, 26 to 176 from its top), the button's place on the
// right panel at (308, 37).
constexpr Rgb kBody = Rgb::hex(0xf4f1ec);

Canvas body() {
  Canvas canvas(340, 190);
  cairo_t* cr = canvas.cr();
  for (double x : {40.0, 300.0}) {
    shape::roundedBox(cr, x - 16, 172, 32, 16, 6);
    paint::cartoon(cr, palette::kOutline.shade(0.3), {.outlineWidth = 3});
  }
  shape::roundedBox(cr, 4, 4, 332, 174, 24);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 5});
  shape::roundedBox(cr, 16, 20, 258, 150, 14);
  paint::fillVertical(cr, palette::kOutline.shade(0.15), palette::kOutline.shade(0.35));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  shape::roundedBox(cr, 282, 12, 46, 158, 12);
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

// 250 x 150: the glass door, hinged at its left edge, the handle at the right.
Canvas door() {
  Canvas canvas(250, 150);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 4, 4, 242, 142, 14);
  paint::cartoon(cr, kBody, {.outlineWidth = 4, .gloss = false});
  shape::roundedBox(cr, 22, 20, 180, 110, 10);
  paint::fillVertical(cr, Rgb::hex(0x9fd8f0).withAlpha(0.45), Rgb::hex(0x4a6a80).withAlpha(0.55));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (double x : {60.0, 92.0}) {
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x - 24, 74);
  }
  kitchen::stroke(cr, 6, palette::kWhite.withAlpha(0.6));
  shape::roundedBox(cr, 216, 30, 16, 90, 8);
  paint::cartoon(cr, kitchen::kSteel, {.outlineWidth = 4});
  return canvas;
}

// 220 x 120: the warm light inside while it bakes, shown through the open or glass door.
Canvas light() {
  Canvas canvas(220, 120);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 4, 4, 212, 112, 12);
  paint::fillVertical(cr, palette::kSunshine.withAlpha(0.75), palette::kTangerine.withAlpha(0.55));
  cairo_new_path(cr);
  paint::glow(cr, 110, 30, 70, palette::kWhite.withAlpha(0.8));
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

// 150 x 260 at (78, 626): two wall shelves whose tops are just under the bowl's and the
// mould's slots (62, 762) and (72, 604).
Canvas toolShelf() {
  Canvas canvas(150, 260);
  cairo_t* cr = canvas.cr();
  kitchen::shelfUpright(cr, 18, 10, 240);
  for (double y : {46.0, 204.0}) kitchen::shelfPlank(cr, 8, y, 136);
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
