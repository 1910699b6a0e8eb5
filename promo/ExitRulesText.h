#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The maker's exit-rules text, read as plain text with fixed markers, nothing trimmed:
// "<ids>" four package identifiers separated by "," "</ids>" "<img>" the exit icon sheet's
// URL "</img>".
struct ExitRulesText {
  static constexpr size_t kMaxPieces = 9;

  // The text split at "," (at most nine pieces; the last keeps the rest).
  std::vector<std::string> exitFields;
  std::array<std::string, 4> exitIds;
  std::string exitImageUrl;

  static ExitRulesText parse(std::string_view text);
};
