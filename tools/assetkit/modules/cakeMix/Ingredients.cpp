#include <utility>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
using kitchen::tipped;

// 120 x 150: a paper flour bag, open at the top with flour showing, a wheat ear on its label.
void flourBag(cairo_t* cr, double line) {
  paint::softShadow(cr, 60, 146, 48, 5);
  cairo_move_to(cr, 14, 34);
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, 14 + i * 18 + 9, i % 2 ? 30 : 22);
  cairo_line_to(cr, 106, 34);
  cairo_line_to(cr, 110, 140);
  cairo_line_to(cr, 10, 140);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCream.shade(-0.08), {.outlineWidth = line});
  shape::blob(cr, 60, 26, 36, 10, 5, 0.2);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.6, .gloss = false});
  shape::roundedBox(cr, 20, 62, 80, 62, 12);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = line * 0.8, .gloss = false});
  cairo_move_to(cr, 60, 118);
  cairo_line_to(cr, 60, 70);
  kitchen::stroke(cr, line * 0.7, palette::kGold.shade(-0.2));
  for (int i = 0; i < 4; ++i)
    for (double side : {-1.0, 1.0}) {
      cairo_save(cr);
      cairo_translate(cr, 60 + side * 8, 76 + i * 10);
      cairo_rotate(cr, side * 0.6);
      shape::ellipse(cr, 0, 0, 4, 8);
      cairo_restore(cr);
      paint::cartoon(cr, palette::kGold, {.outlineWidth = line * 0.4, .gloss = false});
    }
}

// 80 x 140: a glass shaker full of white sugar under a silver cap with holes.
void sugarShaker(cairo_t* cr, double line) {
  paint::softShadow(cr, 40, 136, 32, 4);
  shape::roundedBox(cr, 8, 44, 64, 92, 16);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.9), palette::kSilver.withAlpha(0.9));
  cairo_new_path(cr);
  shape::roundedBox(cr, 12, 70, 56, 62, 12);
  paint::fillVertical(cr, palette::kWhite, palette::kCream.shade(-0.05));
  cairo_new_path(cr);
  shape::roundedBox(cr, 8, 44, 64, 92, 16);
  paint::highlight(cr, 0.6);
  paint::outline(cr, line);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 44);
  cairo_curve_to(cr, 8, 4, 72, 4, 72, 44);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = line});
  for (auto [x, y] : {std::pair{28.0, 26.0}, {40.0, 20.0}, {52.0, 26.0}, {40.0, 32.0}}) {
    shape::ellipse(cr, x, y, 3, 3);
    kitchen::fill(cr, palette::kOutline);
  }
  shape::roundedBox(cr, 6, 40, 68, 10, 4);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.8});
}

// A light brown shell, so the egg stands out against the pale wall and the white flour.
constexpr Rgb kEggShell = Rgb::hex(0xf7dcb4);

// 80 x 100: a whole egg, round at the top and fuller below.
void wholeEgg(cairo_t* cr, double line) {
  paint::softShadow(cr, 40, 96, 28, 4);
  cairo_move_to(cr, 40, 6);
  cairo_curve_to(cr, 60, 6, 72, 40, 72, 62);
  cairo_curve_to(cr, 72, 82, 58, 94, 40, 94);
  cairo_curve_to(cr, 22, 94, 8, 82, 8, 62);
  cairo_curve_to(cr, 8, 40, 20, 6, 40, 6);
  cairo_close_path(cr);
  paint::cartoon(cr, kEggShell, {.outlineWidth = line});
}

// One half of a shell, its broken edge at the top of its box (60 x 50).
void halfShell(cairo_t* cr, double line) {
  cairo_move_to(cr, 4, 10);
  for (int i = 1; i <= 6; ++i) cairo_line_to(cr, 4 + i * 8.67, i % 2 ? 2 : 12);
  cairo_curve_to(cr, 60, 40, 40, 50, 30, 50);
  cairo_curve_to(cr, 18, 50, 0, 40, 4, 10);
  cairo_close_path(cr);
  paint::cartoon(cr, kEggShell, {.outlineWidth = line});
}

// 170 x 110: the egg broken in two over the bowl, the halves opening downwards.
Canvas crackedEgg() {
  Canvas canvas(170, 110);
  cairo_t* cr = canvas.cr();
  for (auto [x, turn] : {std::pair{48.0, 2.3}, {122.0, -2.3}}) {
    cairo_save(cr);
    cairo_translate(cr, x, 50);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -30, -25);
    halfShell(cr, 4);
    cairo_restore(cr);
  }
  shape::smoothClosed(cr, {{78, 62}, {92, 62}, {90, 96}, {85, 106}, {80, 96}});
  paint::cartoon(cr, palette::kWhite.withAlpha(0.9), {.outlineWidth = 2, .gloss = false});
  return canvas;
}

void writeIngredients(AssetOutput& output) {
  output.writePng("scenes/cakeMix/buttons/0.png", kitchen::slotPicture(120, 150, flourBag));
  output.writePng("scenes/cakeMix/flour-bag.png", tipped(200, 200, 120, 150, 100, flourBag));
  output.writePng("scenes/cakeMix/buttons/1.png", kitchen::slotPicture(80, 140, sugarShaker));
  output.writePng("scenes/cakeMix/salt.png", tipped(130, 170, 80, 140, 210, sugarShaker));
  output.writePng("scenes/cakeMix/buttons/2.png", kitchen::slotPicture(80, 100, wholeEgg));
  output.writePng("scenes/cakeMix/creck-egg.png", crackedEgg());
}

const ModuleRegistration kRegistration("cakeMix-ingredients", writeIngredients);
}  // namespace
