#pragma once

#include "draw/Rgb.h"

// Where the party room's pieces meet, in screen image coordinates (y down, 640 x 960). The wall
// image stands at design (320, 646), so its own coordinates are the screen's down to y 628.
namespace room {

inline constexpr int kChoices = 6;
inline constexpr int kBoardItem = 84;

inline constexpr int kWallWidth = 640, kWallHeight = 628;
// The wall meets the floor here; the cook stands a little in front of it.
inline constexpr double kFloorLine = 500;
// The window on the right, open in the walls so the garden behind shows; the bird sits on its
// top at design (420, 832).
inline constexpr double kWindowLeft = 378, kWindowTop = 170, kWindowWidth = 200,
                        kWindowHeight = 220;

// The choices around the colour wheel: red, orange, yellow, green, blue, purple.
inline constexpr Rgb kHues[kChoices] = {palette::kCherry, palette::kTangerine, palette::kSunshine,
                                        palette::kMint,   palette::kSky,       palette::kGrape};

}  // namespace room
