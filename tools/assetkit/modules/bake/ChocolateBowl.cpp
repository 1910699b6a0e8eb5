#include <cmath>
#include <numbers>
#include <string>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/Bowls.h"
#include "modules/kitchen/Chocolate.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// The batter bowl of the first kitchen step, in a 250 x 290 box with its rim's centre at
// (125, 116): the scene puts the poured chocolate inside it with its right end at (236.7, 174)
// from the bottom left, which is on that rim.
constexpr int kWidth = 250, kHeight = 290;
const kitchen::Bowl kBowl{125, 116, 120, 30, 110, palette::kSky};

void emptyBowl(cairo_t* cr, double line) {
  kitchen::bowl(cr, kBowl, line);
}

// The bowl as the batter step left it, the smooth golden batter in it; the pour tips out the
// batter and chocolate stirred together.
void batterBowl(cairo_t* cr, double line) {
  emptyBowl(cr, line);
  kitchen::surface(cr, kBowl.cx, kBowl.rimY + 4, kitchen::innerRx(kBowl) - 4,
                   kitchen::innerRy(kBowl) - 3, 10, kitchen::kBatter, line * 0.8);
}

// 460 x 440 frames, the bowl's centre at the frame's: tipped further to the right frame by
// frame while a stream of chocolate runs from its lip down into the mould, 188 right of and
// 175 below the bowl's centre as the scene has moved it.
Canvas pouring(int frame, int frames) {
  constexpr double kFrameWidth = 460, kFrameHeight = 440;
  const double progress = double(frame) / (frames - 1);
  const double angle = (12 + 30 * progress) * std::numbers::pi / 180;
  Canvas canvas(kFrameWidth, kFrameHeight);
  cairo_t* cr = canvas.cr();
  const double lipX = 120, lipY = -29;
  const double lipTurnedX = lipX * std::cos(angle) - lipY * std::sin(angle);
  const double lipTurnedY = lipX * std::sin(angle) + lipY * std::cos(angle);
  const double fromX = kFrameWidth / 2 + lipTurnedX, fromY = kFrameHeight / 2 + lipTurnedY;
  const double toX = kFrameWidth / 2 + 188, toY = kFrameHeight / 2 + 175;
  cairo_move_to(cr, fromX, fromY);
  cairo_curve_to(cr, fromX + 30, fromY, toX, fromY + 40, toX, toY);
  const double stream = 16 - 11 * progress;
  paint::outline(cr, stream + 6);
  paint::outline(cr, stream, kitchen::kMilkChocolate);
  paint::outline(cr, stream * 0.3, kitchen::kMilkChocolate.shade(0.35));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kFrameWidth / 2, kFrameHeight / 2);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -kWidth / 2.0, -kHeight / 2.0);
  emptyBowl(cr, 4);
  const double left = 1 - 0.75 * progress;
  kitchen::meltedPool(cr, kBowl.cx + 10 * progress, kBowl.rimY + 4, 98 * left + 10, 22 * left + 4,
                      1, 3);
  cairo_restore(cr);
  return canvas;
}

void writeChocolateBowl(AssetOutput& output) {
  output.writePng("scenes/bake/buttons/0.png",
                  kitchen::slotPicture(kWidth, 150, [](cairo_t* cr, double line) {
                    cairo_translate(cr, 0, -80);
                    batterBowl(cr, line);
                  }));
  output.writePng("scenes/bake/0.png", kitchen::picture(kWidth, kHeight, batterBowl));
  constexpr int kFrames = 7;
  for (int frame = 0; frame < kFrames; ++frame)
    output.writePng("scenes/bake/bowl drop past in  fram ani/" + std::to_string(frame) + ".png",
                    pouring(frame, kFrames));
}

const ModuleRegistration kRegistration("bake-bowl", writeChocolateBowl);
}  // namespace
