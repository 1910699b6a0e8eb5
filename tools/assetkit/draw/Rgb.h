#pragma once

#include <cstdint>

// A colour with components from 0 to 1, as cairo takes them.
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Rgb hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  // Towards white (amount > 0) or towards black (amount < 0), by a fraction of the way.
  Rgb shade(double amount) const;
  Rgb withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// The kit's one palette: warm, saturated colours that read well at a child's glance, and one
// dark outline colour shared by every drawing.
namespace palette {
inline constexpr Rgb kOutline = Rgb::hex(0x4a2a1c);
inline constexpr Rgb kWhite = Rgb::hex(0xffffff);
inline constexpr Rgb kCream = Rgb::hex(0xfff3d6);
inline constexpr Rgb kSunshine = Rgb::hex(0xffd23f);
inline constexpr Rgb kGold = Rgb::hex(0xf5b21b);
inline constexpr Rgb kTangerine = Rgb::hex(0xff8c2e);
inline constexpr Rgb kCherry = Rgb::hex(0xe8374a);
inline constexpr Rgb kPink = Rgb::hex(0xff8fb8);
inline constexpr Rgb kBubblegum = Rgb::hex(0xff5fa2);
inline constexpr Rgb kGrape = Rgb::hex(0x9b5de5);
inline constexpr Rgb kSky = Rgb::hex(0x4cc3f0);
inline constexpr Rgb kOcean = Rgb::hex(0x2f7fd8);
inline constexpr Rgb kMint = Rgb::hex(0x5fd68a);
inline constexpr Rgb kLeaf = Rgb::hex(0x34a853);
inline constexpr Rgb kChocolate = Rgb::hex(0x7b4a2d);
inline constexpr Rgb kCaramel = Rgb::hex(0xc98a4b);
inline constexpr Rgb kSkin = Rgb::hex(0xffd1a8);
inline constexpr Rgb kSilver = Rgb::hex(0xc9d3dd);
}  // namespace palette
