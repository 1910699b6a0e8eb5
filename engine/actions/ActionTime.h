#pragma once

namespace engine {

// Frame times are sums of 1/30 s, which binary floating point cannot hold exactly; a step
// that lands within this margin of a deadline counts as reaching it, so "0.4 s" ends on
// frame 12 and not on frame 13.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
