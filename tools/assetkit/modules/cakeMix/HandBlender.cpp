/*
 * Draws the mixer at fixed coordinates and writes it twice, as a slot button and as a plain
 * picture, so both show the same machine. The parts are painted from back to front: beaters,
 * handle, motor, then its controls.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cakeMix/HandMixer.h"
#include "modules/kitchen/KitchenArt.h"

namespace cakeMix {
// At (330, 338) the beaters' tips reach into the batter.
void handMixer(cairo_t* cr, double line) {
  for (double x : {80.0, 120.0}) {
    shape::roundedBox(cr, x - 4, 150, 8, 60, 3);
    paint::cartoon(cr, kitchen::kSteel, {.outlineWidth = line * 0.6});
    shape::smoothClosed(cr, {{x, 200}, {x + 18, 236}, {x, 276}, {x - 18, 236}});
    // A wide dark stroke under a narrow steel one on the same path makes a wire with an outline.
    // The path is then emptied so that the middle wire gets its own two strokes.
    paint::outline(cr, line * 1.6);
    paint::outline(cr, line * 0.7, kitchen::kSteel.shade(0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, x, 200);
    cairo_line_to(cr, x, 276);
    paint::outline(cr, line * 1.6);
    paint::outline(cr, line * 0.7, kitchen::kSteel.shade(0.3));
    cairo_new_path(cr);
  }
  // The handle is a loop over the motor, open in the middle for the hand.
  cairo_move_to(cr, 36, 110);
  // The outer curve peaks at y 35 and the inner one at 60.5, so the grip is about 25 thick at the
  // top.
  cairo_curve_to(cr, 20, 10, 180, 10, 164, 110);
  cairo_line_to(cr, 140, 110);
  cairo_curve_to(cr, 148, 44, 52, 44, 60, 110);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = line});
  // The motor spans y 96 to 162, so it hides the handle's ends at 110 and the rods' tops at 150.
  shape::roundedBox(cr, 24, 96, 152, 66, 30);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = line});
  shape::roundedBox(cr, 40, 118, 50, 20, 10);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
  shape::ellipse(cr, 132, 128, 11, 11);
  paint::cartoon(cr, palette::kMint, {.outlineWidth = line * 0.7});
}
}  // namespace cakeMix

namespace {
using cakeMix::handMixer;

void writeHandBlender(AssetOutput& output) {
  output.writePng("scenes/cakeMix/buttons/5.png",
                  kitchen::slotPicture(cakeMix::kMixerWidth, cakeMix::kMixerHeight, handMixer));
  output.writePng("scenes/cakeMix/blender-machine.png",
                  kitchen::picture(cakeMix::kMixerWidth, cakeMix::kMixerHeight, handMixer));
}

const ModuleRegistration kRegistration("cakeMix-blender", writeHandBlender);
}  // namespace
