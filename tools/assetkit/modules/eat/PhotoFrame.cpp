#include <utility>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
constexpr double kBorder = 26;

// The frame round the party's photo: a gold border with confetti, stars in the corners and
// a ribbon with the words at the bottom, over the table cloth; the middle is open.
Canvas photoFrame() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 640, 960);
  shape::roundedBox(cr, kBorder, kBorder, 640 - 2 * kBorder, 960 - 2 * kBorder, 30);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  paint::fillVertical(cr, palette::kSunshine, palette::kGold);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  shape::roundedBox(cr, kBorder, kBorder, 640 - 2 * kBorder, 960 - 2 * kBorder, 30);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  shape::roundedBox(cr, 3, 3, 634, 954, 8);
  paint::outline(cr, 6);
  cairo_new_path(cr);
  const Rgb confetti[] = {palette::kCherry, palette::kSky, palette::kMint, palette::kGrape,
                          palette::kWhite};
  for (int i = 0; i < 60; ++i) {
    const double along = i / 60.0 * 2 * (640 + 960);
    double x = along, y = kBorder / 2;
    if (along > 640) x = 640 - kBorder / 2, y = along - 640;
    if (along > 1600) x = 640 - (along - 1600), y = 960 - kBorder / 2;
    if (along > 2240) x = kBorder / 2, y = 960 - (along - 2240);
    shape::ellipse(cr, x, y, 4, 4);
    paint::flat(cr, confetti[i % 5]);
  }
  // The corner stars keep their points inside the screen.
  for (auto [x, y] : {std::pair{34.0, 34.0}, {606.0, 34.0}, {34.0, 926.0}, {606.0, 926.0}}) {
    shape::star(cr, x, y, 27, 12, 5);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
  }
  shape::roundedBox(cr, 170, 884, 300, 56, 28);
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 5});
  lettering::drawCentred(cr, "Party time!", 320, 912, {.size = 32, .rimWidth = 5});
  return canvas;
}

void writePhotoFrame(AssetOutput& output) {
  output.writePng("scenes/frame.png", photoFrame());
}

const ModuleRegistration kRegistration("eat-photo-frame", writePhotoFrame);
}  // namespace
