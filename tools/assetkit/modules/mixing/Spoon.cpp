#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// 60 x 220: a wooden spoon, bowl down; while it stirs its bowl is coated in chocolate.
void woodenSpoon(cairo_t* cr, double line, bool coated) {
  shape::roundedBox(cr, 22, 6, 16, 160, 8);
  paint::cartoon(cr, kitchen::kWood, {.outlineWidth = line});
  shape::ellipse(cr, 30, 180, 26, 36);
  paint::cartoon(cr, kitchen::kWood, {.outlineWidth = line});
  if (!coated) return;
  cairo_move_to(cr, 4, 176);
  cairo_curve_to(cr, 14, 168, 20, 182, 30, 172);
  cairo_curve_to(cr, 40, 164, 48, 180, 56, 172);
  cairo_curve_to(cr, 58, 210, 40, 216, 30, 216);
  cairo_curve_to(cr, 16, 216, 2, 206, 4, 176);
  cairo_close_path(cr);
  paint::cartoon(cr, kitchen::kMilkChocolate, {.outlineWidth = line});
}

// The stirring spoon at (440, 476) is tipped so its bowl, near (47, 171) of its 180 x 220
// picture, dips into the pan as it moves between (263.3, 369.3) and (392, 372).
void writeSpoon(AssetOutput& output) {
  output.writePng("scenes/mixing/buttons/5.png",
                  kitchen::slotPicture(
                      60, 220, [](cairo_t* cr, double line) { woodenSpoon(cr, line, false); }, 30));
  output.writePng("scenes/mixing/spon-2.png",
                  kitchen::tipped(180, 220, 60, 220, 35,
                                  [](cairo_t* cr, double line) { woodenSpoon(cr, line, true); }));
}

const ModuleRegistration kRegistration("mixing-spoon", writeSpoon);
}  // namespace
