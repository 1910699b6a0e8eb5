/*
 * Draws the four shared toolbar buttons, each a fresh disc with an icon on top, and writes them as
 * images. The icons use coordinates of a 110-point grid centred on (55, 55); the canvas from
 * roundButton already carries the scale that shrinks them, so they must be drawn through that same
 * canvas.
 */
#include <cmath>

#include "draw/Buttons.h"
#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shared/RoundButton.h"

namespace {
using toolbar::roundButton;

void drawHouse(cairo_t* cr) {
  // Roof and walls form one outline, so no line divides them; the eaves overhang the walls by 7 on
  // each side.
  cairo_move_to(cr, 55, 27);
  cairo_line_to(cr, 81, 51);
  cairo_line_to(cr, 74, 51);
  cairo_line_to(cr, 74, 76);
  cairo_line_to(cr, 36, 76);
  cairo_line_to(cr, 36, 51);
  cairo_line_to(cr, 29, 51);
  cairo_close_path(cr);
  buttons::whiteIcon(cr);
  // The door goes on after the white shape, or that would cover it; both end at y 76.
  shape::roundedBox(cr, 49, 60, 12, 16, 4);
  cairo_set_source_rgb(cr, palette::kChocolate.r, palette::kChocolate.g, palette::kChocolate.b);
  cairo_fill(cr);
}

void drawArrow(cairo_t* cr) {
  cairo_move_to(cr, 32, 46);
  cairo_line_to(cr, 55, 46);
  cairo_line_to(cr, 55, 32);
  cairo_line_to(cr, 80, 55);
  cairo_line_to(cr, 55, 78);
  cairo_line_to(cr, 55, 64);
  cairo_line_to(cr, 32, 64);
  cairo_close_path(cr);
  buttons::whiteIcon(cr);
}

void drawSpeaker(cairo_t* cr, bool on) {
  cairo_move_to(cr, 30, 46);
  cairo_line_to(cr, 42, 46);
  cairo_line_to(cr, 56, 33);
  cairo_line_to(cr, 56, 77);
  cairo_line_to(cr, 42, 64);
  cairo_line_to(cr, 30, 64);
  cairo_close_path(cr);
  buttons::whiteIcon(cr);
  if (on) {
    for (double radius : {12.0, 22.0}) {
      // Starts the arc afresh, so no line is drawn to it from an earlier point.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 58, 55, radius, -0.85, 0.85);
      // Each wave is a 5-wide white stroke on a 12-wide one, leaving a 3.5 rim. The outer wave's
      // rim begins at radius 16, clear of the inner wave's white, which ends at 14.5.
      paint::outline(cr, 12);
      paint::outline(cr, 5, palette::kWhite);
      cairo_new_path(cr);
    }
    return;
  }
  cairo_move_to(cr, 64, 45);
  cairo_line_to(cr, 82, 65);
  cairo_move_to(cr, 82, 45);
  cairo_line_to(cr, 64, 65);
  // Both bars share one path, so the wide stroke of one never cuts across the red of the other.
  paint::outline(cr, 13);
  paint::outline(cr, 6, palette::kCherry.shade(0.2));
  cairo_new_path(cr);
}

// The toolbar buttons every scene shares; same image for normal and pressed.
void writeToolbarButtons(AssetOutput& output) {
  Canvas home = roundButton(palette::kSky);
  drawHouse(home.cr());
  output.writePng("misc/home.png", home);
  Canvas next = roundButton(palette::kMint);
  drawArrow(next.cr());
  output.writePng("misc/next.png", next);
  Canvas soundOn = roundButton(palette::kTangerine);
  drawSpeaker(soundOn.cr(), true);
  output.writePng("misc/soundOn.png", soundOn);
  Canvas soundOff = roundButton(palette::kSilver.shade(-0.15));
  drawSpeaker(soundOff.cr(), false);
  output.writePng("misc/soundOff.png", soundOff);
}

const ModuleRegistration kRegistration("toolbar-buttons", writeToolbarButtons);
}  // namespace
