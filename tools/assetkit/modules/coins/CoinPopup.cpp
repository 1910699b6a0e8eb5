/*
 * Draws the score popup's panel and its two lines of lettering and writes them as separate images.
 * Positions on the panel are fixed pixels laid out about its centre, x 210 and y 170. Later shapes
 * cover earlier ones, so the shadow comes first and the stars and coins last.
 */
#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/coins/CoinArt.h"

namespace {
// The score popup. Its texts sit at the middle and 46 points above it, the three digits 65
// points below it, 50 points apart; the stars on top and the coins below frame them.
Canvas popupPanel() {
  Canvas canvas(420, 340);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 210, 300, 200, 30, 0.25);
  shape::roundedBox(cr, 10, 40, 400, 280, 48);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 6, .gloss = false});
  shape::roundedBox(cr, 26, 56, 368, 248, 36);
  paint::fillVertical(cr, palette::kCream, palette::kCream.shade(-0.08));
  paint::outline(cr, 3, palette::kTangerine.shade(-0.3));
  cairo_new_path(cr);
  // The digits' plate: 65 below the centre at 170 is 235, and the plate runs from 195 to 275 round
  // it. Digits centred at 160, 210 and 260 fit its 200-pixel width.
  shape::roundedBox(cr, 110, 195, 200, 80, 30);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.75), palette::kSunshine.shade(0.6));
  cairo_new_path(cr);
  shape::star(cr, 210, 38, 36, 16, 5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 5});
  shape::star(cr, 150, 50, 24, 11, 5, -18);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
  shape::star(cr, 270, 50, 24, 11, 5, 18);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
  // The coins mirror each other, 158 either side of the middle, and reach down to 292 + 22 = 314,
  // just short of the panel's edge at 320.
  for (double x : {52.0, 368.0}) drawCoin(cr, x, 292, 22);
  return canvas;
}

Canvas textImage(int width, int height, const std::string& text, double size, Rgb top, Rgb bottom) {
  Canvas canvas(width, height);
  lettering::drawCentred(canvas.cr(), text, width / 2.0, height / 2.0,
                         {.size = size, .top = top, .bottom = bottom, .rimWidth = 5});
  return canvas;
}

void writeCoinPopup(AssetOutput& output) {
  output.writePng("misc/coins/popup.png", popupPanel());
  output.writePng("misc/coins/text/congrats.png",
                  textImage(420, 76, "Congratulations!", 44, palette::kSunshine.shade(0.3),
                            palette::kTangerine));
  output.writePng("misc/coins/text/youEarn.png",
                  textImage(280, 56, "You earned", 34, palette::kWhite, palette::kSky.shade(0.3)));
}

const ModuleRegistration kRegistration("coins-popup", writeCoinPopup);
}  // namespace
