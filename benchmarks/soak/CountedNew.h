#pragma once

#include <cstddef>

namespace bench {

// The bytes that C++ code holds through operator new now: the game's and the engine's
// objects, decoded pictures and sounds, strings, containers. The GL driver's own C heap
// (llvmpipe, which malloc's figures are mostly made of) is not in it.
size_t bytesHeldByNew();

}  // namespace bench
