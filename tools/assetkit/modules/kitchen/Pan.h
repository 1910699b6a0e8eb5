#pragma once

#include <cairo.h>

namespace kitchen {

// A deep red pan seen from the front and above, its rim's centre at (124, 60) of its box, the
// handle out to the right. The chocolate step sets its melted chocolate 26 left of the pan's
// centre; the baking step puts the same picture inside it at (7, 75) from the bottom left.
inline constexpr int kPanWidth = 300, kPanHeight = 120;
void pan(cairo_t* cr, double line);

}  // namespace kitchen
