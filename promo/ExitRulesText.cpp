/*
 * Cuts the text at commas first and looks for the markers afterwards, within single pieces. From
 * "<ids>a,b,c,d</ids><img>u</img>" it takes the ids a, b, c and d and the address u. Parsing does
 * not fail: whatever is absent stays empty.
 */
#include "promo/ExitRulesText.h"

namespace {

constexpr std::string_view kIdsOpen = "<ids>";
constexpr std::string_view kIdsClose = "</ids>";
constexpr std::string_view kImageOpen = "<img>";
constexpr std::string_view kImageClose = "</img>";

// Always returns at least one piece, so pieces[0] exists even without a comma. Empty pieces are
// kept: "a,,b" gives three.
std::vector<std::string> splitPieces(std::string_view text, size_t maxPieces) {
  std::vector<std::string> pieces;
  while (pieces.size() + 1 < maxPieces) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace

ExitRulesText ExitRulesText::parse(std::string_view text) {
  ExitRulesText rules;
  if (text.empty()) return rules;
  rules.exitFields = splitPieces(text, kMaxPieces);
  const std::vector<std::string>& pieces = rules.exitFields;

  // A marker that is missing leaves its piece as it is; the package check refuses the rest.
  std::string_view first = pieces[0];
  // The last marker in the piece counts, so anything before it is dropped.
  const size_t idsOpen = first.rfind(kIdsOpen);
  rules.exitIds[0] = std::string(
      idsOpen == std::string_view::npos ? first : first.substr(idsOpen + kIdsOpen.size()));
  if (pieces.size() > 1) rules.exitIds[1] = pieces[1];
  if (pieces.size() > 2) rules.exitIds[2] = pieces[2];
  if (pieces.size() < 4) return rules;

  std::string_view fourth = pieces[3];
  const size_t idsClose = fourth.find(kIdsClose);
  rules.exitIds[3] = std::string(fourth.substr(0, idsClose));
  if (idsClose == std::string_view::npos) return rules;

  std::string_view rest = fourth.substr(idsClose + kIdsClose.size());
  const size_t imageOpen = rest.rfind(kImageOpen);
  if (imageOpen == std::string_view::npos) return rules;
  rest.remove_prefix(imageOpen + kImageOpen.size());
  // An unclosed address may have been cut short, so it is not used.
  const size_t imageClose = rest.find(kImageClose);
  // A comma inside the address moves "</img>" into the fifth piece, so such an address stays
  // empty.
  if (imageClose != std::string_view::npos)
    rules.exitImageUrl = std::string(rest.substr(0, imageClose));
  return rules;
}
