#pragma once

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The cook's own pictures. One pixel is one unit of the cook's rig; the head is a circle of
// radius 270 around (0, 300) above the neck, the jacket hangs from the shoulders.
namespace cook {

inline constexpr Rgb kSkin = Rgb::hex(0xffcfa0);
inline constexpr Rgb kHair = Rgb::hex(0x6b3f22);
inline constexpr Rgb kJacket = Rgb::hex(0xfdfbf6);
inline constexpr Rgb kPiping = Rgb::hex(0x4cc3f0);

// 620 x 640: face, ears, hair, brows and cheeks; the head circle's centre is 320 from the top.
Canvas head();
Canvas nose();
Canvas moustache();
// 480 x 620: the chef's jacket with its scarf; the top edge is 30 above the neck.
Canvas jacket();
// 150 x 170: the neck, laid under the head and the jacket, its centre 40 above the neck's
// pivot; the chin's shadow lies 90 from its top.
Canvas neck();
// 200 x 160: the jacket's rounded shoulder for the cook's left side (the right one is it
// mirrored), laid over the top of the sleeve so the arm turns under it; the shoulder's pivot
// is 100 from the left and 76 from the top.
Canvas shoulder();
// 300 x 220: chequered trousers and clogs.
Canvas trousers();
// 130 x 210: a piping bag of yellow cream, its nozzle tip at the middle of the bottom edge.
Canvas pipingBag();

}  // namespace cook
