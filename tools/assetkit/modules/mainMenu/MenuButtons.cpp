/*
 * Draws the main menu's title and its round buttons from shared lettering and button helpers. The
 * play button is made of two separate pictures, a coloured base and a white sign, while the "MORE
 * FUN" button has its words painted straight onto its base. That is why a new play colour needs
 * only another call to playBase(), with the sign left as it is.
 */
#include "draw/Buttons.h"
#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// 440 x 230: the game's name in two lines of candy letters.
Canvas title() {
  Canvas canvas(440, 230);
  cairo_t* cr = canvas.cr();
  // Both words are centred on x 220, half the canvas width. "Cake" is drawn second, so its rim
  // would lie on top wherever the two lines touch.
  lettering::drawCentred(cr, "Party", 220, 62,
                         {.size = 92,
                          .top = palette::kPink.shade(0.3),
                          .bottom = palette::kBubblegum.shade(-0.1),
                          .rimWidth = 9});
  lettering::drawCentred(cr, "Cake", 220, 166,
                         {.size = 104,
                          .top = palette::kSunshine.shade(0.3),
                          .bottom = palette::kTangerine,
                          .rimWidth = 9});
  for (auto [x, y, r] :
       {std::tuple{40.0, 150.0, 20.0}, {402.0, 40.0, 16.0}, {410.0, 200.0, 12.0}}) {
    // The inner radius follows the outer one, so stars of different sizes keep one shape: 20 gives
    // 9, and 12 gives 5.4.
    shape::star(cr, x, y, r, r * 0.45, 5);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
  }
  return canvas;
}

Canvas playBase(Rgb colour) {
  Canvas canvas(150, 150);
  buttons::roundBase(canvas.cr(), 75, 73, 64, colour);
  return canvas;
}

// The play sign laid on the button's centre.
Canvas playFront() {
  Canvas canvas(80, 84);
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 22, 12);
  // The curves mirror each other about y 42, half the canvas height: 20 pairs with 64 and 32 with
  // 52. Move a point in one and its partner must move too, or the sign looks crooked.
  cairo_curve_to(cr, 40, 20, 62, 32, 70, 42);
  cairo_curve_to(cr, 62, 52, 40, 64, 22, 72);
  cairo_curve_to(cr, 14, 60, 14, 24, 22, 12);
  cairo_close_path(cr);
  buttons::whiteIcon(cr, 5);
  return canvas;
}

Canvas moreFun() {
  Canvas canvas(130, 130);
  cairo_t* cr = canvas.cr();
  buttons::roundBase(cr, 65, 64, 56, palette::kTangerine);
  // The lines sit at 50 and 80, about evenly around the base's centre at y 64; the shorter word
  // gets the larger size.
  lettering::drawCentred(cr, "MORE", 65, 50, {.size = 25, .rimWidth = 4});
  lettering::drawCentred(cr, "FUN", 65, 80, {.size = 29, .rimWidth = 4});
  return canvas;
}

void writeButtons(AssetOutput& output) {
  output.writePng("scenes/mainMenu/title.png", title());
  output.writePng("scenes/mainMenu/play_btn.png", playBase(palette::kMint));
  output.writePng("scenes/mainMenu/play-btn - Copy.png", playBase(palette::kLeaf));
  output.writePng("scenes/mainMenu/pFront.png", playFront());
  output.writePng("scenes/mainMenu/more_fun.png", moreFun());
}

const ModuleRegistration kRegistration("main-menu-buttons", writeButtons);
}  // namespace
