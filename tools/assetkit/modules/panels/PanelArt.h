#pragma once

#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Rgb.h"

// The pictures of the overlay panels (house ad, privacy notice, exit dialogs): cream cards
// with a candy border, round close crosses and pill buttons.
namespace panels {

// A full-screen black picture; the panels fade it in behind themselves.
Canvas shade();
// A card with a rounded border, an optional heading sticker and lines of body text.
Canvas card(int width, int height, Rgb border, const std::string& heading,
            const std::vector<std::string>& lines, double firstLineY);
Canvas closeCross();
Canvas pillButton(int width, int height, Rgb colour, const std::string& label);
// Dark body text centred on (cx, cy), for the cards.
void bodyText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size);

}  // namespace panels
