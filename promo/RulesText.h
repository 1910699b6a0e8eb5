#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The maker's rules line: nine "|"-separated fields "name=value" deciding what the house-ad
// panel shows and the interstitial timing. Missing fields read as empty.
struct RulesText {
  static constexpr size_t kFieldCount = 9;

  // The value of each field (the text after its last "="), always nine entries.
  std::vector<std::string> rulesFields;
  bool rulesFlagA = false;
  bool rulesFlagB = false;
  int useCaseValue = 0;
  int loadValue = 0;
  int showValue = 0;
  // Field 5 split at ",": at most four, the fourth keeps the rest.
  std::array<std::string, 4> newAppIds;
  std::string thumbImageUrl;
  std::string adLinkId;
  std::string adImageUrl;

  // StoredKeys::kNothingReceived (stored after a failed fetch) and the empty text mean there are no
  // rules.
  static bool isAbsent(std::string_view text);
  static RulesText parse(std::string_view text);
  // Fields 2 to 4 become the interstitial's "useCase", "load" and "show" settings, the two
  // times held to 0 to 60 s.
  void storeInterstitialTimings() const;
  // Like strtol in base 10 on the leading part: no digits gives 0.
  static int leadingInteger(std::string_view text);
};
