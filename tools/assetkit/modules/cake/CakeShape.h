#pragma once

#include <cairo.h>

#include "draw/Rgb.h"

// The two-tier cake in the cake body's picture space ("bananaPineApple/change 2/cake-look.png",
// 300 x 420, y down). Every part of the cake is drawn here and cut out at the place the scenes
// give it (modules/cake/PartCanvas.h).
namespace cake {

inline constexpr int kWidth = 300, kHeight = 420;
inline constexpr int kChoices = 6;
inline constexpr int kBoardItem = 84;
// At scale 1, in the decoration scene, the cake is lined as the step's props are.
inline constexpr double kLine = 4;

// A tier is a short cylinder seen a little from above: its top and base are ellipses.
struct Tier {
  double cx, topY, baseY, rx, ry;
};
// The scenes put the tiers' cream at (151, 226) and (154, 292) and the rings at (148, 225) and
// (150, 293) in node space: the lower top rim runs at node y 218, the upper one at 288.
inline constexpr Tier kLower{150, kHeight - 218.0, kHeight - 143.0, 118, 26};
inline constexpr Tier kUpper{150, kHeight - 288.0, kHeight - 218.0, 84, 16};
// The stand's plate, under the lower tier's base.
inline constexpr double kPlateY = kHeight - 135.0, kPlateRx = 140, kPlateRy = 28;
inline constexpr double kFootY = kHeight - 40.0;
// The candle stands in the middle of the upper top; the flame sits on its wick.
inline constexpr double kCandleX = 146, kCandleBase = kHeight - 290.0, kCandleTop = kHeight - 330.0;

void setColour(cairo_t* cr, Rgb colour);

// The tier's side (front wall), its top face, and both as one outline.
void sidePath(cairo_t* cr, const Tier& tier);
void topPath(cairo_t* cr, const Tier& tier);

// The cream of choice n (1..6): the top face ("1.png", behind) and the front wall with its
// drips and its own mark ("2.png"), outlines `line` wide.
void creamTop(cairo_t* cr, const Tier& tier, int n, double line);
void creamSide(cairo_t* cr, const Tier& tier, int n, double line);
// Plain whipped cream for a tier that is not the one being chosen (board icons).
void plainCream(cairo_t* cr, const Tier& tier, double line);

// The stand of choice n (1..6) on a plate at (cx, plateY), its foot at footY.
void stand(cairo_t* cr, int n, double cx, double plateY, double footY, double rx, double ry,
           double line);

// Candle n (0 is the plain one the cake has when none was chosen) from base to top at x.
void candle(cairo_t* cr, int n, double x, double baseY, double topY, double line);
void flame(cairo_t* cr, double x, double wickY, double size, double line);

// A row of piped cream beads round the tier's top rim.
void beadRing(cairo_t* cr, const Tier& tier, double bead, double line);

}  // namespace cake

namespace cake {
// The cake small, for board items and buttons, its base on (cx, baseY): a tier whose cream
// is 0 shows plain whipped cream.
void miniCake(cairo_t* cr, double cx, double baseY, double width, int lowerCream, int upperCream,
              double line);
}  // namespace cake
