#pragma once

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The child's own pictures, one pixel to one unit of its rig: a ginger boy in a striped
// t-shirt with a party hat.
namespace buddy {

inline constexpr Rgb kSkin = Rgb::hex(0xffd6b0);
inline constexpr Rgb kHair = Rgb::hex(0xd9702b);
inline constexpr Rgb kShirt = Rgb::hex(0x4cc3f0);
inline constexpr Rgb kShorts = Rgb::hex(0x2f7fd8);

// 560 x 560: face, ears, hair, brows, freckles and nose around the centre.
Canvas head();
// 200 x 240: a striped cone with a pompom.
Canvas partyHat();
// 380 x 460: the t-shirt; the neck is 20 below the top edge.
Canvas shirt();
// 160 x 100: the shirt's shoulder over the top of the left sleeve (mirrored for the right), its
// bands in line with the shirt's; its centre is 8 below the shoulder's pivot.
Canvas shoulder();
// 140 x 150: the neck from under the chin down into the V neck, whose trim it draws again
// so that it lies over the shirt; its picture reaches 80 above the shirt's top edge.
Canvas neck();
// 280 x 440: shorts, legs, socks and trainers.
Canvas legs();

}  // namespace buddy
