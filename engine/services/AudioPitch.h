#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded samples played back at another speed: pitch 1.5 gives a sound a fifth higher and
// two thirds as long. The result has the same format, rate and channel count as the input
// (a signed SDL audio format, interleaved frames); it is empty when SDL cannot convert.
std::vector<uint8_t> changePitch(const uint8_t* samples, size_t length, uint16_t format,
                                 int frequency, int channels, float pitch);

}  // namespace engine
