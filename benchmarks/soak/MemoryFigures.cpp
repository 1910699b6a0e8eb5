/*
 * Takes the process's memory from three sources, the kernel's status file, malloc's own count and
 * the counted operator new, and converts each to megabytes.
 */
#include "MemoryFigures.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CountedNew.h"

namespace bench {

namespace {

size_t readResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    // The number follows the six characters of the label: "VmRSS: 51200 kB" reads as 51200, which
    // megabytes(0) gives as 50.
    std::istringstream fields(line.substr(6));
    size_t kilobytes = 0;
    fields >> kilobytes;
    return kilobytes;
  }
  // Zero stands for no reading.
  return 0;
}

}  // namespace

MemoryFigures MemoryFigures::now() {
  return {readResidentKilobytes(), mallinfo2().uordblks, bytesHeldByNew()};
}

double MemoryFigures::megabytes(int measure) const {
  constexpr double kMegabyte = 1024.0 * 1024.0;
  switch (measure) {
    case 0:
      return static_cast<double>(residentKilobytes) / 1024.0;
    case 1:
      return static_cast<double>(heapBytes) / kMegabyte;
    default:
      return static_cast<double>(newBytes) / kMegabyte;
  }
}

}  // namespace bench
