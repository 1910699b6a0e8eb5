#include "modules/shared/RoundButton.h"

#include "draw/Buttons.h"

namespace toolbar {
namespace {
// The home and sound buttons stand 80 points apart, so the discs stay a little narrower.
constexpr int kSize = 110;
constexpr double kCentre = kSize / 2.0;
constexpr double kRadius = 48;
constexpr double kDrawnScale = 0.84;
}  // namespace

Canvas roundButton(Rgb colour) {
  Canvas canvas(static_cast<int>(kSize * kDrawnScale), static_cast<int>(kSize * kDrawnScale));
  cairo_scale(canvas.cr(), kDrawnScale, kDrawnScale);
  buttons::roundBase(canvas.cr(), kCentre, kCentre - 2, kRadius, colour);
  return canvas;
}

}  // namespace toolbar
