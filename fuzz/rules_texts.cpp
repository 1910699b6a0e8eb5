#include <cstddef>
#include <cstdint>
#include <string_view>

#include "promo/ExitRulesText.h"
#include "promo/RulesText.h"
#include "promo/StoreLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every identifier either text names may end up in a store link.
  const RulesText rules = RulesText::parse(text);
  for (const std::string& id : rules.newAppIds) isValidPackageName(id);
  isValidPackageName(rules.adLinkId);
  for (const std::string& id : ExitRulesText::parse(text).exitIds) isValidPackageName(id);
  return 0;
}
