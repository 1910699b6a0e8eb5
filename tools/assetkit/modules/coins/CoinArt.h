#pragma once

#include <cairo.h>

// The gold coin of the coin layer, drawn at any width so that it can spin: widthFraction 1
// shows the face with its star, small fractions the edge.
void drawCoin(cairo_t* cr, double cx, double cy, double radius, double widthFraction = 1);
