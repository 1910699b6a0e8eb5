/*
 * Mixes colours by fractions: 0.2 becomes 0.6 at amount 0.5 and 0.1 at -0.5.
 */
#include "draw/Rgb.h"

Rgb Rgb::shade(double amount) const {
  if (amount >= 0) return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  const double keep = 1 + amount;
  return {r * keep, g * keep, b * keep, a};
}
