/*
 * Reads numbers with std::from_chars, which ignores the locale, and writes value only on success,
 * so a failed call leaves the caller's number unchanged.
 */
#include "desktop/NumberText.h"

#include <charconv>
#include <cmath>

namespace runner {

bool parseDecimal(std::string_view text, double& value) {
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  // from_chars also accepts "inf" and "nan".
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool parseCount(std::string_view text, uint64_t& value) {
  uint64_t parsed = 0;
  // "-1" fails, as unsigned parsing takes no minus sign; so does a number beyond 64 bits.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace runner
