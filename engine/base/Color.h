/*
 * Colours as 8-bit channels, compared channel by channel and usable in constant expressions; a
 * default-made one is white.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;

  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  // Stays 255 when a braced list leaves it out, as in {10, 20, 30}.
  uint8_t a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

}  // namespace engine
