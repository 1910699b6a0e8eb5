/*
 * Splits the rules line at "|", reduces each field to its value and reads the values by position,
 * so the order of the fields is the format. Parsing has no failure result: absent or short text
 * leaves flags off, numbers 0 and strings empty, and fields after the ninth are ignored. Range
 * limits come only when storeInterstitialTimings writes the times.
 */
#include "promo/RulesText.h"

#include <climits>

#include "common/StoredKeys.h"
#include "promo/InterstitialSeconds.h"

namespace {

// A field "name=value" (the name may itself hold "=") stands for the text after its last "=".
std::string_view valueOf(std::string_view field) {
  // "a=b=on" gives "on", and a field without "=" is its own value.
  const size_t equals = field.rfind('=');
  return equals == std::string_view::npos ? field : field.substr(equals + 1);
}

}  // namespace

bool RulesText::isAbsent(std::string_view text) {
  return text.empty() || text == StoredKeys::kNothingReceived;
}

int RulesText::leadingInteger(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  // Saturates where the C conversion would overflow, so a hostile text cannot wrap around.
  long long magnitude = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    magnitude = magnitude * 10 + (text[at] - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1)
      magnitude = static_cast<long long>(INT_MAX) + 1;
  }
  const long long value = negative ? -magnitude : magnitude;
  // The magnitude may reach 2147483648 so that its negative is still INT_MIN; only the positive
  // side has to come down by one.
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

RulesText RulesText::parse(std::string_view text) {
  RulesText rules;
  // All nine entries exist from the start, so the fixed indices below are valid however short the
  // text is.
  rules.rulesFields.assign(kFieldCount, std::string());
  if (isAbsent(text)) return rules;

  size_t start = 0;
  // After the last field start is size + 1, which ends the loop before substr could throw. A text
  // ending in "|" still yields a final empty field.
  for (size_t index = 0; index < kFieldCount && start <= text.size(); ++index) {
    size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) bar = text.size();
    rules.rulesFields[index] = std::string(valueOf(text.substr(start, bar - start)));
    start = bar + 1;
  }

  const std::vector<std::string>& values = rules.rulesFields;
  // Only the exact text "on" counts; "On" or "on " leaves the flag off.
  rules.rulesFlagA = values[0] == "on";
  rules.rulesFlagB = values[1] == "on";
  rules.useCaseValue = leadingInteger(values[2]);
  rules.loadValue = leadingInteger(values[3]);
  rules.showValue = leadingInteger(values[4]);

  std::string_view ids = values[5];
  for (size_t index = 0; index < rules.newAppIds.size() && !ids.empty(); ++index) {
    const size_t comma = ids.find(',');
    // "1,2,3,4,5" gives "1", "2", "3" and "4,5".
    if (index + 1 == rules.newAppIds.size() || comma == std::string_view::npos) {
      rules.newAppIds[index] = std::string(ids);
      break;
    }
    rules.newAppIds[index] = std::string(ids.substr(0, comma));
    ids.remove_prefix(comma + 1);
  }

  rules.thumbImageUrl = values[6];
  rules.adLinkId = values[7];
  rules.adImageUrl = values[8];
  return rules;
}

void RulesText::storeInterstitialTimings() const {
  StoredKeys::kUseCase.write(useCaseValue);
  StoredKeys::kLoad.write(heldInterstitialSeconds(loadValue));
  StoredKeys::kShow.write(heldInterstitialSeconds(showValue));
}
