#include <string>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeShape.h"
#include "modules/cake/PartCanvas.h"
#include "modules/packing/GiftBox.h"

namespace {
constexpr int kFrames = 5;
// The flaps from shut to folded right out, the first step the smallest so the lid seems to
// pop before it swings open.
constexpr double kFlapAngles[kFrames] = {180, 150, 105, 55, 0};

// The eating scene shows the cake only once the box is open, so the window would look onto an
// empty box: a misty film hides the inside, and the cake's shadow shows through it, whichever
// cake it is, at the half size it was packed at.
void cakeBehindMist(cairo_t* cr) {
  using giftBox::kScreenHeight;
  cairo_save(cr);
  cairo_rectangle(cr, giftBox::kLeft, kScreenHeight - giftBox::kTop,
                  giftBox::kRight - giftBox::kLeft, giftBox::kTop - giftBox::kBottom);
  cairo_clip(cr);
  // Drawn whole in one group and laid on faint, so the parts' overlaps do not show.
  cairo_push_group(cr);
  cairo_translate(cr, giftBox::kCentreX - cake::kWidth / 4.0,
                  kScreenHeight - giftBox::kBottom - 10 - cake::kFootY / 2);
  cairo_scale(cr, 0.5, 0.5);
  const Rgb shadow = palette::kBubblegum.shade(-0.35);
  shape::ellipse(cr, cake::kWidth / 2.0, cake::kPlateY, cake::kPlateRx, cake::kPlateRy);
  paint::flat(cr, shadow);
  cairo_rectangle(cr, cake::kWidth / 2.0 - 20, cake::kPlateY, 40, cake::kFootY - cake::kPlateY);
  paint::flat(cr, shadow);
  for (const cake::Tier& tier : {cake::kLower, cake::kUpper}) {
    cake::sidePath(cr, tier);
    paint::flat(cr, shadow);
  }
  cairo_rectangle(cr, cake::kCandleX - 8, cake::kCandleTop, 16,
                  cake::kCandleBase - cake::kCandleTop);
  paint::flat(cr, shadow);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.75);
  cairo_rectangle(cr, giftBox::kLeft, kScreenHeight - giftBox::kTop,
                  giftBox::kRight - giftBox::kLeft, giftBox::kTop - giftBox::kBottom);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.55),
                      palette::kPink.shade(0.7).withAlpha(0.4));
  cairo_restore(cr);
}

// The packed box's front as it opens, cut like the packing step's own frames, so that it meets
// the packing step's inside at the point where the eating scene stands both. The inside is
// drawn in as well: the eating scene puts its own copy under the table, which would show
// through the window.
Canvas openingFrame(int frame) {
  Canvas canvas = parts::partCanvas(520, 450, 324, 278, giftBox::kScreenHeight);
  giftBox::inside(canvas.cr());
  cakeBehindMist(canvas.cr());
  giftBox::front(canvas.cr(), kFlapAngles[frame]);
  return canvas;
}

void writeBoxOpening(AssetOutput& output) {
  for (int frame = 0; frame < kFrames; ++frame)
    output.writePng("scenes/eat/box parts/anim/" + std::to_string(frame) + ".png",
                    openingFrame(frame));
}

const ModuleRegistration kRegistration("eat-box-opening", writeBoxOpening);
}  // namespace
