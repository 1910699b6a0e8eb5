#pragma once

#include <cairo.h>

// The hand mixer of the batter step, which the strawberry step blends its cream with too.
namespace cakeMix {

// 200 x 280: held upright, its two wire beaters pointing down, tips at the bottom.
inline constexpr int kMixerWidth = 200, kMixerHeight = 280;
void handMixer(cairo_t* cr, double line);

}  // namespace cakeMix
