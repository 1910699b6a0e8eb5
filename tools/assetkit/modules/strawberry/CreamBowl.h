#pragma once

#include "modules/fruit/FruitArt.h"

// Where the cream bowl stands, in design points (y up): the bowl's picture is centred on
// (320, 184) and the cream's on (318, 218), so the cream's lower edge lies on the rim's front.
namespace strawberry {

inline constexpr double kBowlX = 320, kBowlY = 184;
inline constexpr int kBowlWidth = 280, kBowlHeight = 170;
inline constexpr double kCreamX = 318, kCreamY = 218;
inline constexpr int kCreamWidth = 264, kCreamHeight = 170;
// The rim's centre, in design points.
inline constexpr double kRimX = 320, kRimY = 226;

// The bowl in the canvas of a picture centred on (x, y) with the given height.
fruit::Bowl creamBowlIn(double x, double y, int width, int height);

}  // namespace strawberry
