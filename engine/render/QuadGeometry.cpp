#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A sample this far off a texel's centre still takes that texel whole under filtering, whose
// weights have eight bits.
constexpr float kTexelSlack = 1.0f / 512;

bool near(float a, float b) {
  return std::fabs(a - b) <= 1e-4f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// A side that runs along one pixel axis and one texel axis.
struct AxisSide {
  int pixelAxis;
  int texelAxis;
  float pixels;  // moved along the pixel axis
  float texels;  // moved along the texel axis
};

std::optional<AxisSide> axisSide(const DeviceVertex& from, const DeviceVertex& to, float width,
                                 float height) {
  const float pixels[2] = {to.x - from.x, to.y - from.y};
  const float texels[2] = {(to.u - from.u) * width, (to.v - from.v) * height};
  const auto none = [](float moved) { return std::fabs(moved) <= kTexelSlack; };
  for (int p = 0; p < 2; ++p)
    for (int t = 0; t < 2; ++t)
      if (!none(pixels[p]) && none(pixels[1 - p]) && !none(texels[t]) && none(texels[1 - t]))
        return AxisSide{p, t, pixels[p], texels[t]};
  return std::nullopt;
}

// The two sides from corner 0 of an upright quad.
std::optional<std::pair<AxisSide, AxisSide>> uprightSides(const DeviceVertex* q, int width,
                                                          int height) {
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  const std::optional<AxisSide> first = axisSide(q[0], q[1], w, h);
  const std::optional<AxisSide> second = axisSide(q[0], q[2], w, h);
  if (!first || !second || first->pixelAxis == second->pixelAxis ||
      first->texelAxis == second->texelAxis)
    return std::nullopt;
  return std::pair{*first, *second};
}

}  // namespace

PixelBounds boundsOf(std::span<const DeviceVertex> vertices) {
  PixelBounds box{vertices[0].x, vertices[0].x, vertices[0].y, vertices[0].y};
  for (const DeviceVertex& vertex : vertices) {
    box.minX = std::min(box.minX, vertex.x);
    box.maxX = std::max(box.maxX, vertex.x);
    box.minY = std::min(box.minY, vertex.y);
    box.maxY = std::max(box.maxY, vertex.y);
  }
  return box;
}

void withWholeTexture(const DeviceVertex* q, DeviceVertex* out) {
  for (int n = 0; n < 4; ++n) {
    out[n] = q[n];
    out[n].u = n & 1 ? 1.0f : 0.0f;
    out[n].v = n & 2 ? 1.0f : 0.0f;
  }
}

bool isOneColour(const DeviceVertex* q) {
  return q[1].color == q[0].color && q[2].color == q[0].color && q[3].color == q[0].color;
}

bool isFlatQuad(const DeviceVertex* q) {
  return near(q[0].x + q[3].x, q[1].x + q[2].x) && near(q[0].y + q[3].y, q[1].y + q[2].y) &&
         near(q[0].u + q[3].u, q[1].u + q[2].u) && near(q[0].v + q[3].v, q[1].v + q[2].v);
}

bool isUprightQuad(const DeviceVertex* q, int width, int height) {
  return uprightSides(q, width, height).has_value();
}

bool hitsTexelCentres(const DeviceVertex* q, int width, int height) {
  const auto sides = uprightSides(q, width, height);
  if (!sides) return false;
  const float corner[2] = {q[0].x, q[0].y};
  const float texel[2] = {q[0].u * static_cast<float>(width), q[0].v * static_cast<float>(height)};
  for (const AxisSide& side : {sides->first, sides->second}) {
    if (std::fabs(std::fabs(side.texels) - std::fabs(side.pixels)) > kTexelSlack) return false;
    // Texel corners on pixel corners: a texel coordinate less its pixel coordinate is whole.
    const float sign = (side.texels > 0) == (side.pixels > 0) ? 1.0f : -1.0f;
    const float offset = texel[side.texelAxis] - sign * corner[side.pixelAxis];
    if (std::fabs(offset - std::round(offset)) > kTexelSlack) return false;
  }
  return true;
}

DeviceVertex pointAt(const DeviceVertex* q, float x, float y) {
  // x, y = corner 0 + a along side 0-1 + b along side 0-2.
  const float x1 = q[1].x - q[0].x, y1 = q[1].y - q[0].y;
  const float x2 = q[2].x - q[0].x, y2 = q[2].y - q[0].y;
  const float determinant = x1 * y2 - x2 * y1;
  const float dx = x - q[0].x, dy = y - q[0].y;
  const float a = determinant != 0 ? (dx * y2 - dy * x2) / determinant : 0;
  const float b = determinant != 0 ? (dy * x1 - dx * y1) / determinant : 0;
  return {x, y, q[0].color, q[0].u + a * (q[1].u - q[0].u) + b * (q[2].u - q[0].u),
          q[0].v + a * (q[1].v - q[0].v) + b * (q[2].v - q[0].v)};
}

std::optional<PixelBox> pixelsShowing(const DeviceVertex* q, PixelBox texels, int width,
                                      int height) {
  const auto sides = uprightSides(q, width, height);
  if (!sides || texels.empty()) return std::nullopt;
  const float texel[2] = {q[0].u * static_cast<float>(width), q[0].v * static_cast<float>(height)};
  const float low[2] = {static_cast<float>(texels.left), static_cast<float>(texels.top)};
  const float high[2] = {static_cast<float>(texels.right), static_cast<float>(texels.bottom)};
  float from[2] = {q[0].x, q[0].y};
  float to[2] = {q[0].x, q[0].y};
  for (const AxisSide& side : {sides->first, sides->second}) {
    // Where along the side the box's texels begin and end, kept within the side.
    const auto along = [&](float texelAt) {
      return std::clamp((texelAt - texel[side.texelAxis]) / side.texels, 0.0f, 1.0f);
    };
    const float start = side.pixelAxis == 0 ? q[0].x : q[0].y;
    const float a = start + along(low[side.texelAxis]) * side.pixels;
    const float b = start + along(high[side.texelAxis]) * side.pixels;
    from[side.pixelAxis] = std::min(a, b);
    to[side.pixelAxis] = std::max(a, b);
  }
  // The pixels whose centres lie within by more than the rasteriser's rounding of an edge.
  const float margin = 1.0f / 64;
  const auto first = [&](float edge) {
    return static_cast<int>(std::floor(edge + margin - 0.5f)) + 1;
  };
  const auto past = [&](float edge) { return static_cast<int>(std::ceil(edge - margin - 0.5f)); };
  const PixelBox pixels{first(from[0]), first(from[1]), past(to[0]), past(to[1])};
  if (pixels.empty()) return std::nullopt;
  return pixels;
}

}  // namespace engine
