/*
 * Computes a sprite's place and look from its number and the frame alone, and paints tinted discs
 * pixel by pixel. Nothing is kept between calls, so the same arguments give the same result in
 * whatever order frames are asked for.
 */
#include "SpriteMotion.h"

#include <algorithm>
#include <cmath>

namespace bench {

SpriteState spriteState(int sprite, int frame, engine::Size design) {
  const float phase = static_cast<float>(sprite) * 0.37f;
  const float t = static_cast<float>(frame) / 60.0f;
  const float radius = 0.35f * design.width;
  const float angle = phase + t * (0.5f + 0.01f * static_cast<float>(sprite % 17));
  const engine::Vec2 centre{design.width / 2, design.height / 2};
  // Rotation wraps at a full turn: sprite 10 in frame 100 gives 110 + 300 = 410, so 50 degrees.
  return {{centre.x + radius * std::cos(angle) * (0.4f + 0.6f * std::sin(phase * 3)),
           centre.y + 1.2f * radius * std::sin(angle * 1.3f)},
          std::fmod(static_cast<float>(sprite) * 11 + static_cast<float>(frame) * 3, 360.0f),
          0.6f + 0.4f * std::fabs(std::sin(phase + t)),
          static_cast<unsigned char>(140 + (sprite * 29 + frame) % 115)};
}

engine::Image spriteImage(int variant) {
  const int size = static_cast<int>(kSpriteSize);
  engine::Image image{size, size, {}};
  image.rgba.resize(static_cast<size_t>(size) * size * 4);
  // The remainder is taken before the subtraction, so red steps through 255, 205, 155 and 105, and
  // variant 4 is back at 255.
  const unsigned char tint[3] = {static_cast<unsigned char>(255 - variant * 50 % 200),
                                 static_cast<unsigned char>(80 + variant * 70 % 175),
                                 static_cast<unsigned char>(60 + variant * 110 % 195)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSpriteSize - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSpriteSize - 0.5f;
      // Alpha is full inside and falls to zero over the outer 0.05 of the width, 5 pixels of 100.
      const float edge = std::clamp((0.5f - std::hypot(dx, dy)) * 20, 0.0f, 1.0f);
      unsigned char* p = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = tint[0];
      p[1] = tint[1];
      p[2] = tint[2];
      p[3] = static_cast<unsigned char>(255 * edge);
    }
  }
  return image;
}

}  // namespace bench
