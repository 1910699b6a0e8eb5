/*
 * Helpers that draw one coloured, textured rectangle straight on a render device and read its
 * pixels back, so that device tests need no scene.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"

namespace engine {

// Corners run top left, top right, bottom left, bottom right, so both triangles share the edge
// between 1 and 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

struct Quad {
  DeviceVertex vertices[4];
};

// A rectangle in device pixels (origin top left), the whole texture on it.
inline Quad quad(float x0, float y0, float x1, float y1, Color4B color = {}) {
  return {
      {{x0, y0, color, 0, 0}, {x1, y0, color, 1, 0}, {x0, y1, color, 0, 1}, {x1, y1, color, 1, 1}}};
}

inline void drawQuad(RenderDevice& device, RenderDevice::TextureId texture, BlendMode blend,
                     const Quad& q, Sampling sampling = Sampling::Filtered) {
  device.drawTriangles(texture, blend, sampling, q.vertices, 4, kQuadIndices, 6);
}

inline Image readPixels(RenderDevice& device) {
  Image image;
  EXPECT_TRUE(device.readPixels(image));
  return image;
}

}  // namespace engine
