/*
 * Writes the cleaning scene's caps and aprons at three sizes: worn, on the board and on the list
 * buttons. The pictures go through wardrobe::render, which takes a design function, its number and
 * a scale, so the helpers differ mainly in how they choose that scale. The registration at the end
 * hands writeWardrobe to the registry under its module name.
 */
#include <algorithm>
#include <string>

#include "draw/Buttons.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/Wardrobe.h"

namespace {
using wardrobe::kApronHeight;
using wardrobe::kApronWidth;
using wardrobe::kBoardItem;
using wardrobe::kCapHeight;
using wardrobe::kCapWidth;

// Worn pieces are in the cook's rig units, two to a design unit, and lined as the cook is.
constexpr double kWornScale = 2;
constexpr double kWornLine = 6;
constexpr double kBoardLine = 3;
constexpr int kFillingFrames = 5;

void filledHat(cairo_t* cr, int frame, double line) {
  wardrobe::chefHat(cr, frame / double(kFillingFrames - 1), line);
}

Canvas wornCap(wardrobe::Design design, int n) {
  return wardrobe::render(design, n, kCapWidth, kCapHeight, int(kCapWidth * kWornScale),
                          int(kCapHeight * kWornScale), kWornScale, kWornLine);
}

Canvas boardItem(wardrobe::Design design, int n, double boxWidth, double boxHeight) {
  // The longer side fills the slot: a cap gets 84 / 260 = 0.323 and comes out about 74 high, an
  // apron gets 84 / 280 = 0.3 and is 57 wide.
  const double scale = kBoardItem / std::max(boxWidth, boxHeight);
  return wardrobe::render(design, n, boxWidth, boxHeight, kBoardItem, kBoardItem, scale,
                          kBoardLine);
}

// The list buttons: a candy disc as the toolbar's, with a cap or an apron on it.
Canvas listButton(Rgb colour, wardrobe::Design design, int n, double boxWidth, double boxHeight) {
  constexpr int kSize = 92;
  Canvas canvas(kSize, kSize);
  buttons::roundBase(canvas.cr(), kSize / 2.0, kSize / 2.0 - 2, 40, colour);
  const double scale = 54 / std::max(boxWidth, boxHeight);
  // The 54-pixel longer side leaves 3 pixels at each end for the outline. Adding half of 60 to 16
  // and 14 gives 46 and 44, the disc's centre.
  canvas.paintCanvas(wardrobe::render(design, n, boxWidth, boxHeight, 60, 60, scale, 2.5), 16, 14);
  return canvas;
}

void writeWardrobe(AssetOutput& output) {
  for (int n = 1; n <= wardrobe::kChoices; ++n) {
    const std::string number = std::to_string(n) + ".png";
    output.writePng("scenes/cleaning/caps/" + number, wornCap(wardrobe::cap, n));
    output.writePng("scenes/cleaning/caps/caps in grid/" + number,
                    boardItem(wardrobe::cap, n, kCapWidth, kCapHeight));
    output.writePng("scenes/cleaning/aprens/" + number,
                    wardrobe::render(wardrobe::apron, n, kApronWidth, kApronHeight,
                                     int(kApronWidth * kWornScale), int(kApronHeight * kWornScale),
                                     kWornScale, kWornLine));
    output.writePng("scenes/cleaning/aprens/apren in grid/" + number,
                    boardItem(wardrobe::apron, n, kApronWidth, kApronHeight));
  }
  for (int frame = 0; frame < kFillingFrames; ++frame)
    output.writePng("scenes/cleaning/cap air filling animation/" + std::to_string(frame) + ".png",
                    wornCap(filledHat, frame));
  output.writePng(
      "scenes/cleaning/buttons/3.png",
      listButton(palette::kGrape, filledHat, kFillingFrames - 1, kCapWidth, kCapHeight));
  output.writePng("scenes/cleaning/buttons/4.png",
                  listButton(palette::kSunshine, wardrobe::apron, 1, kApronWidth, kApronHeight));
}

const ModuleRegistration kRegistration("cleaning-wardrobe", writeWardrobe);
}  // namespace
