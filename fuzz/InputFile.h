#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Puts the fuzzer's bytes into a file of a private folder on the search paths, for the readers
// that only take names, and returns the name to ask them for.
std::string writeInputFile(const char* name, const uint8_t* data, size_t size);

}  // namespace fuzz
