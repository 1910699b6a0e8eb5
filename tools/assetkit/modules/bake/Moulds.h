#pragma once

#include <cairo.h>

// The round baking mould in its six colours. Its pictures (240 x 220) are laid over one
// another at one place, so each part is drawn in the same box: the rim's centre at (120, 64),
// the front wall down to y 206.
namespace bake {

inline constexpr int kMouldWidth = 240, kMouldHeight = 220;
inline constexpr int kColours = 6;

enum class Filling { none, batter, baked };

// The inside and back of the rim, seen above the contents: bare tin in every colour, since
// the scenes lay one back under all six fronts.
void mouldBack(cairo_t* cr, double line);
// The front wall in colour n (1..6), each with its own pattern: dots, stripes, zigzag,
// stars, hearts, scallops.
void mouldFront(cairo_t* cr, int colour, double line);
// What is in the mould: batter level with the rim, or the cake risen and baked.
void mouldFilling(cairo_t* cr, Filling filling, double line);
// The baked cake turned out of the mould onto a white plate, in the same box: the mould's
// shape in sponge, whatever colour the mould was.
void turnedOutCake(cairo_t* cr, double line);

}  // namespace bake
