#pragma once

#include <cstdint>
#include <string_view>

namespace runner {

// Numbers written on the command line and in scripts: the whole text must be the number.
// A finite decimal ("0.3", "-12", "1e2").
bool parseDecimal(std::string_view text, double& value);
// A whole number of at least zero.
bool parseCount(std::string_view text, uint64_t& value);

}  // namespace runner
