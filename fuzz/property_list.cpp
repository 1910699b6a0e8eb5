/*
 * Parses the input as a property list and reads each top-level value as number, bool and string;
 * the loop does not descend into nested values.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::PropertyList plist =
      engine::PropertyList::fromText(std::string(reinterpret_cast<const char*>(data), size));
  // The typed reads convert whatever the text held.
  for (const auto& [key, value] : plist.dictionary()) {
    value.asNumber();
    value.asBool();
    value.asString();
  }
  return 0;
}
