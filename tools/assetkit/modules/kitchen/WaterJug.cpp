/*
 * Draws one glass jug in layers and writes it three times, upright into two button folders and
 * turned by -55 for pouring, so a change to jug() shows in all three pictures.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
// 150 x 170: a glass jug of water, spout at the top left, handle at the right.
void jug(cairo_t* cr, double line) {
  paint::softShadow(cr, 70, 166, 52, 5);
  shape::smoothOpen(cr, {{112, 40}, {146, 52}, {144, 110}, {112, 130}});
  paint::outline(cr, 16 + 2 * line);
  paint::outline(cr, 16, palette::kBubblegum);
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 14);
  cairo_line_to(cr, 40, 24);
  cairo_line_to(cr, 118, 18);
  cairo_curve_to(cr, 118, 60, 128, 120, 120, 160);
  cairo_line_to(cr, 22, 160);
  cairo_curve_to(cr, 14, 120, 26, 60, 30, 36);
  cairo_close_path(cr);
  // cairo_clip uses up the path and cairo_restore does not bring it back, so a copy is kept to
  // draw the shine and outline over the water. It must be destroyed after use.
  cairo_path_t* glass = cairo_copy_path(cr);
  paint::fillVertical(cr, palette::kWhite.withAlpha(0.8), palette::kSilver.withAlpha(0.8));
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 70, 150, 100);
  paint::fillVertical(cr, kitchen::kWater.shade(0.2), kitchen::kWater.shade(-0.2));
  cairo_new_path(cr);
  shape::ellipse(cr, 72, 70, 52, 7);
  kitchen::fill(cr, palette::kWhite.withAlpha(0.5));
  cairo_restore(cr);
  cairo_append_path(cr, glass);
  cairo_path_destroy(glass);
  paint::highlight(cr, 0.6);
  paint::outline(cr, line);
  cairo_new_path(cr);
}

// The jug pours from its spout at the left, near (10, height / 2 - 20) from the bottom left.
void writeWaterJug(AssetOutput& output) {
  output.writePng("scenes/cakeMix/buttons/4.png", kitchen::slotPicture(150, 170, jug));
  output.writePng("scenes/mixing/buttons/4.png", kitchen::slotPicture(150, 170, jug));
  output.writePng("scenes/cakeMix/jug.png", kitchen::tipped(200, 200, 150, 170, -55, jug));
}

const ModuleRegistration kRegistration("kitchen-jug", writeWaterJug);
}  // namespace
