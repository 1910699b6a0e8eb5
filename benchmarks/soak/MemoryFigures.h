#pragma once

#include <cstddef>

namespace bench {

// What the process holds at one moment.
struct MemoryFigures {
  // The resident set (VmRSS of /proc/self/status): every page in memory, the GL driver's and
  // the libraries' too.
  size_t residentKilobytes = 0;
  // The bytes malloc has handed out and not had back (mallinfo2's uordblks), whatever the
  // allocator keeps cached: the game's and the GL driver's alike.
  size_t heapBytes = 0;
  // Of those, the bytes C++ code holds through operator new (see CountedNew.h).
  size_t newBytes = 0;

  static MemoryFigures now();
  // The three figures in megabytes, in the order above, for the table and the comparison.
  static constexpr int kMeasures = 3;
  static constexpr const char* kNames[kMeasures] = {"resident", "malloc heap", "held by new"};
  double megabytes(int measure) const;
};

}  // namespace bench
