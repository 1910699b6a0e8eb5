#pragma once

#include <string>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The pictures of the maker's animated logo: a sunny backdrop, a round podium, the emblem
// that stands on it and the name in big candy letters.
namespace splash {

Canvas backdrop();
// Soft light rays around a centre, turned slowly behind the emblem.
Canvas rays();
// 440 x 220: a round stage seen slightly from above; its top is 24 below the top edge.
Canvas podium();
// 270 x 270: a star badge with a big "V".
Canvas emblem();
// 380 x 100: a ribbon with "GAMES".
Canvas ribbon();
Canvas sparkle();
// One letter of the name as a sticker, as tall as the biggest letter.
Canvas letter(const std::string& utf8, Rgb colour);

}  // namespace splash
