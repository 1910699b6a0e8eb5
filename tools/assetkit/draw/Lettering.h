#pragma once

#include <cairo.h>

#include <string>

#include "draw/Rgb.h"

// Text drawn in the game's rounded font, as a sticker: a thick dark rim under a shaded fill.
namespace lettering {

// The font the game ships as "coins/fonts/ARLRDBD_0.TTF"; the kit draws its own text with it.
inline constexpr const char* kFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

struct Style {
  double size = 40;
  Rgb top = palette::kWhite;
  Rgb bottom = palette::kCream;
  Rgb rim = palette::kOutline;
  double rimWidth = 6;
};

// Draws the text with the middle of its ink box on (cx, cy).
void drawCentred(cairo_t* cr, const std::string& utf8, double cx, double cy, const Style& style);
// The width of the text's ink box at that size.
double inkWidth(cairo_t* cr, const std::string& utf8, double size);

}  // namespace lettering
