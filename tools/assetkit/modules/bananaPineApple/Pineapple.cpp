#include <string>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The pineapple standing on the board, 150 x 230 at (404, 268): its base is on the board
// at about y 158. After the first cut its crown is off and the yellow inside shows on top.
constexpr int kWidth = 150, kHeight = 230;
constexpr double kSize = 210, kCentreY = 116;

Canvas pineapple(bool cut) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  paint::softShadow(cr, 75, 222, 56, 7);
  if (!cut) {
    fruit::pineapple(cr, 75, kCentreY, kSize);
    return canvas;
  }
  // The top is sliced off where the fruit is 0.19 of its height wide (its body is an ellipse
  // 0.24 wide and 0.3 high about 0.2 below the centre), leaving a flat yellow face.
  const double cutY = kCentreY + 0.02 * kSize, faceRx = 0.192 * kSize;
  cairo_save(cr);
  cairo_rectangle(cr, 0, cutY, kWidth, kHeight);
  cairo_clip(cr);
  fruit::pineapple(cr, 75, kCentreY, kSize, false);
  cairo_restore(cr);
  shape::ellipse(cr, 75, cutY, faceRx, 0.05 * kSize);
  paint::fillRadial(cr, Rgb::hex(0xfff6a8), fruit::kPineapple);
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
  shape::ellipse(cr, 75, cutY, 0.05 * kSize, 0.016 * kSize);
  paint::flat(cr, fruit::kPineappleRind.withAlpha(0.5));
  return canvas;
}

// Wedges of pineapple in a little heap, high in the picture so that the heap at (432, 148)
// lies on the board's top and not over its front edge.
Canvas slices(double lean) {
  Canvas canvas(110, 80);
  paint::softShadow(canvas.cr(), 55, 58, 44, 7);
  fruit::pineappleChunk(canvas.cr(), 32, 40, 52, -16 - lean);
  fruit::pineappleChunk(canvas.cr(), 78, 40, 52, 16 + lean);
  fruit::pineappleChunk(canvas.cr(), 55, 22, 52, 0);
  return canvas;
}

Canvas icon() {
  Canvas canvas(fruit::kToolIcon, fruit::kToolIcon);
  fruit::pineapple(canvas.cr(), 48, 50, 90);
  return canvas;
}

void writePineapple(AssetOutput& output) {
  const std::string folder = "scenes/bananaPineApple/pineapple/";
  output.writePng(folder + "1.png", pineapple(false));
  output.writePng(folder + "2.png", pineapple(true));
  output.writePng(folder + "slice-1.png", slices(0));
  output.writePng(folder + "slice-2.png", slices(10));
  output.writePng("scenes/bananaPineApple/buttons/4.png", icon());
}

const ModuleRegistration kRegistration("bananaPineApple-pineapple", writePineapple);
}  // namespace
