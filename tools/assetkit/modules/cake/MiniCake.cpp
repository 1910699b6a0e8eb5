/*
 * Draws a small two-tier cake by shrinking the full-size tiers, the lower one first so that the
 * upper stands in front.
 */
#include "modules/cake/CakeShape.h"

#include <utility>

namespace cake {

void miniCake(cairo_t* cr, double cx, double baseY, double width, int lowerCream, int upperCream,
              double line) {
  const double k = width / (2 * kLower.rx);
  // Heights are measured from the lower tier's base, so both tiers shrink towards baseY and stay
  // stacked.
  const auto scaled = [&](const Tier& tier) {
    return Tier{cx, baseY - (kLower.baseY - tier.topY) * k, baseY - (kLower.baseY - tier.baseY) * k,
                tier.rx * k, tier.ry * k};
  };
  for (const auto& [tier, cream] :
       {std::pair{scaled(kLower), lowerCream}, {scaled(kUpper), upperCream}}) {
    if (cream == 0) {
      plainCream(cr, tier, line);
      continue;
    }
    // The top comes first because creamSide's drips overlap it.
    creamTop(cr, tier, cream, line);
    creamSide(cr, tier, cream, line);
  }
}

}  // namespace cake
