#pragma once

#include <algorithm>

// The interstitial's "load" and "show" seconds come from the maker's rules text, which can say
// anything; an overlay that stays up for ever, or a delay that overflows, is worse than a
// minute's wait.
constexpr int kLongestInterstitialSeconds = 60;

constexpr int heldInterstitialSeconds(int seconds) {
  return std::clamp(seconds, 0, kLongestInterstitialSeconds);
}
