#pragma once

#include <functional>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// Arms and hands shared by both characters: sleeves hang from a pivot near their top edge,
// hands are drawn palm to the viewer.
namespace limb {

// A rounded sleeve or limb from top to bottom of the canvas, a little narrower at the bottom;
// a cuff band of the given colour closes it (alpha 0 for none).
Canvas sleeve(int width, int height, Rgb cloth, Rgb cuff);
// A rounded shoulder, laid over the top of a sleeve so that the arm turns under it, drawn for
// the figure's left side (mirror it for the right): an ellipse of radii rx, ry round the
// canvas's centre, painted by `fill` (with the ellipse as the current path), outlined only over
// its top and outer side so that its inner side melts into the body, and a seam of the given
// colour along its bottom, where the sleeve starts.
Canvas shoulderCap(int width, int height, double rx, double ry,
                   const std::function<void(cairo_t*)>& fill, Rgb seam);
// A short sleeve over a bare arm, for the child's t-shirt.
Canvas shortSleeveArm(int width, int height, Rgb cloth, Rgb stripe, Rgb skin);
// An open hand, fingers up, for waving.
Canvas openHand(int width, int height, Rgb skin);
// A closed hand seen from the front, gripping something.
Canvas fist(int width, int height, Rgb skin);

}  // namespace limb
