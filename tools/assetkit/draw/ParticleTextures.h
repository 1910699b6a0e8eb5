#pragma once

#include "draw/Canvas.h"

// Small white textures for particle emitters; the emitters tint them with their colours.
namespace particleTexture {

Canvas spark(int size);
Canvas star(int size);
Canvas snowflake(int size);
Canvas heart(int size);

}  // namespace particleTexture
