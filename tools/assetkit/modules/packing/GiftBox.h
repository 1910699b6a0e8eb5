#pragma once

#include <cairo.h>

// The gift box in design space as the picture space of the screen (x right, y down from the
// top-left, 640 x 960): the scenes place every part of it at its own point, and each part is cut
// out of this one drawing (modules/cake/PartCanvas.h).
namespace giftBox {

inline constexpr int kChoices = 6;
inline constexpr double kScreenHeight = 960;
// The closed box's front face, its window onto the cake and its top, in design points (y up).
inline constexpr double kLeft = 222, kRight = 458, kBottom = 178, kTop = 368, kBackTop = 400,
                        kBackInset = 16;
inline constexpr double kCentreX = (kLeft + kRight) / 2;
// The card's picture lies at (418.5, 226.5); the card in it stands on the table against the
// box's right edge, clear of most of the window.
inline constexpr double kCardPlaceX = 418.5, kCardPlaceY = 226.5;
inline constexpr double kCardX = 432, kCardY = 217;

// The inside of the open box, seen through the window and over the front.
void inside(cairo_t* cr);
// The plain box's front with its window and the two top flaps turned up by `flapAngle`
// degrees (0 = folded out flat, 180 = closed).
void front(cairo_t* cr, double flapAngle);
// The closed box wrapped in paper n (1..6): front and top.
void wrapped(cairo_t* cr, int n);
// Greeting card n, leaning on the box's front right corner.
void card(cairo_t* cr, int n);
// Ribbon n: straps up the front corners and across the top, and its own bow on the top.
void ribbon(cairo_t* cr, int n);
// Only the bow of ribbon n, centred on (cx, cy) with the given scale.
void bow(cairo_t* cr, int n, double cx, double cy, double scale);

}  // namespace giftBox
