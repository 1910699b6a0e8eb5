#pragma once

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The face pieces both characters are built from, so the cook and the child share one look:
// big glossy eyes, lids that close over them, mouths for talking and chewing, dirt smudges.
namespace face {

enum class Mouth { smile, open, talk, chew, grin };

Canvas eyeWhite(int width, int height);
// The pupil ("lenz"): a coloured iris with a dark centre and two shines.
Canvas pupil(int width, int height, Rgb iris);
// A closed eye the size of the white: a skin-coloured lid with a curved lash line.
Canvas closedEye(int width, int height, Rgb skin);
Canvas mouth(Mouth shape, int width, int height);
// A brown smudge of mud; the seed varies its outline.
Canvas smudge(int width, int height, unsigned seed);
// A soft pink cheek, drawn straight onto a head.
void blush(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace face
