/*
 * Parses the input as a replay script; the outcome and the error text are ignored.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  runner::ReplayScript script;
  std::string error;
  script.parse(std::string(reinterpret_cast<const char*>(data), size), error);
  return 0;
}
