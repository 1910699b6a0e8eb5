#pragma once

#include "draw/Canvas.h"

// Pictures only the house-ad panel uses. The downloaded ad and badge images replace the first
// two when the maker's server has them; these are what the panel shows of its own.
namespace panels {

// 520 x 720: a full-size ad for another of the maker's games.
Canvas houseAd();
// 120 x 120: one icon of the new-apps badge.
Canvas newAppsIcon();
// 150 x 150: the ring with a "NEW" tag laid over the badge icon.
Canvas newAppsFrame();
// 340 x 56: the underlined link to the privacy page, its text starting 30 from the left.
Canvas privacyLink();

}  // namespace panels
