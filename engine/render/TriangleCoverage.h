#pragma once

#include "engine/base/Vec2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// Pixels of a target of that size that the triangle covers: what the rasteriser shades for it.
float coveredPixels(const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                    Size target);

}  // namespace engine
