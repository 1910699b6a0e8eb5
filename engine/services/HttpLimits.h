#pragma once

#include <cstddef>

namespace engine {

// Bounds of one transfer, so that a hostile or broken server can neither grow memory or
// files without end nor keep a transfer open for ever. Tests shorten the times.
struct HttpLimits {
  // A larger body fails the transfer, whether or not the server announced its size.
  std::size_t maxBodyBytes = 1 << 20;
  // No byte received for this long (an accepted connection that never answers, a body that
  // stops half way) fails the transfer.
  long stallSeconds = 10;
  // The whole transfer, connection and redirects included.
  long totalMilliseconds = 30000;
};

}  // namespace engine
