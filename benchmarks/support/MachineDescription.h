#pragma once

#include <string>

namespace bench {

// The processor, its hardware threads and the kernel, for the heading of a benchmark's table.
std::string machineDescription();

}  // namespace bench
