#pragma once

#include <functional>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// Arms and hands shared by both characters: sleeves hang from a pivot near their top edge,
// hands are drawn palm to the viewer.
namespace limb {

// An upper sleeve with an elbow joint: rounded at the top, the canvas's width there, narrowing
// to a circle of `elbowRadius` round (width / 2, elbowY), the pivot of its forearm.
Canvas upperSleeve(int width, int height, double elbowY, double elbowRadius, Rgb cloth);
// The forearm for it, its pivot round (width / 2, elbowRadius + 6): below the pivot in the upper
// sleeve's elbow colour and outlined only along its sides, above it a half circle that fades out
// over the upper sleeve's elbow circle, so that at any bend the two read as one sleeve; a cuff
// band closes its bottom.
Canvas forearmSleeve(int width, int height, double elbowRadius, Rgb cloth, Rgb cuff);
// A neck as a rounded column at (x, y), shaded darker towards the top, with the chin's shadow
// round (x + width / 2, chinY), drawn on `cr` as it is.
void neck(cairo_t* cr, double x, double y, double width, double height, double radius, double chinY,
          Rgb skin);
// A rounded shoulder, laid over the top of a sleeve so that the arm turns under it, drawn for
// the figure's left side (mirror it for the right): an ellipse of radii rx, ry round the
// canvas's centre, painted by `fill` (with the ellipse as the current path), outlined only over
// its top and outer side so that its inner side melts into the body, and a seam of the given
// colour along its bottom, where the sleeve starts (alpha 0 for none).
Canvas shoulderCap(int width, int height, double rx, double ry,
                   const std::function<void(cairo_t*)>& fill, Rgb seam);
// A short sleeve over a bare arm, for the child's t-shirt.
Canvas shortSleeveArm(int width, int height, Rgb cloth, Rgb stripe, Rgb skin);
// An open hand, fingers up, for waving.
Canvas openHand(int width, int height, Rgb skin);
// An open hand, fingers up, each finger apart and the thumb out to the side, so that it
// reads as a hand when small, hanging or waving.
Canvas spreadHand(int width, int height, Rgb skin);
// A closed hand seen from the front, gripping something.
Canvas fist(int width, int height, Rgb skin);

}  // namespace limb
