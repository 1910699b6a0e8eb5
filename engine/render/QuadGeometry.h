#pragma once

#include <optional>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// The device-pixel box round some vertices, which must not be none.
struct PixelBounds {
  float minX, maxX, minY, maxY;
};
PixelBounds boundsOf(std::span<const DeviceVertex> vertices);

// A sprite's quad in device pixels: corners 0, 1, 2, 3, drawn as triangles 0 1 2 and 2 1 3,
// side 0-1 and side 0-2 meeting at corner 0.

// Its corners with texture coordinates 0 to 1 along its sides from corner 0, for a quad of
// plain colour whose own coordinates mean nothing.
void withWholeTexture(const DeviceVertex* corners, DeviceVertex* out);
// Whether its corners share one colour: any part of it is then coloured as the whole is there.
bool isOneColour(const DeviceVertex* corners);
// Whether its corners and texture coordinates form parallelograms: any part of it then maps
// pixels to texels as the whole does.
bool isFlatQuad(const DeviceVertex* corners);
// Whether its sides run along the pixel axes, each along one texture axis: a picture upright,
// flipped or turned by quarters.
bool isUprightQuad(const DeviceVertex* corners, int textureWidth, int textureHeight);
// Whether every pixel's centre in it falls on a texel's centre: upright, a texel a pixel along
// each side, and the texels' corners on pixel corners.
bool hitsTexelCentres(const DeviceVertex* corners, int textureWidth, int textureHeight);
// The point of a flat quad at a device position, with its texture coordinates and the colour
// of corner 0.
DeviceVertex pointAt(const DeviceVertex* corners, float x, float y);
// The pixels whose centres lie where an upright quad shows the texels of the box; none when no
// whole pixel does.
std::optional<PixelBox> pixelsShowing(const DeviceVertex* corners, PixelBox texels,
                                      int textureWidth, int textureHeight);

}  // namespace engine
