/*
 * Walks an identifier once, character by character, and hands a link to the URL opener only when
 * the whole of it passes; a refused one is shortened, masked and logged instead.
 */
#include "promo/StoreLink.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/services/UrlOpener.h"

namespace {

constexpr size_t kMaxPackageLength = 255;
// Enough of a refused identifier to recognise it in the log without flooding it.
constexpr int kLoggedCharacters = 80;

bool isLetterOrUnderscore(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool isValidPackageName(std::string_view identifier) {
  if (identifier.empty() || identifier.size() > kMaxPackageLength) return false;
  // True while the next character must open a part, so a dot met then marks an empty part: ".a"
  // and "a..b" fail at the dot, "a." only at the final return.
  bool partStart = true;
  for (char c : identifier) {
    if (c == '.') {
      if (partStart) return false;
      partStart = true;
    } else if (partStart) {
      if (!isLetterOrUnderscore(c)) return false;
      partStart = false;
    } else if (!isLetterOrUnderscore(c) && !isDigit(c)) {
      return false;
    }
  }
  return !partStart;
}

void openStorePage(std::string_view packageIdentifier) {
  if (!isValidPackageName(packageIdentifier)) {
    std::string shown;
    // Bytes outside printable ASCII are logged as '?', so a line break or control character cannot
    // break up the log line.
    for (char c : packageIdentifier.substr(0, kLoggedCharacters)) {
      shown += (c >= ' ' && c <= '~') ? c : '?';
    }
    engine::logMessage(engine::LogPriority::Warn, "promo",
                       "not a package name, store link not opened: \"%s\"", shown.c_str());
    return;
  }
  engine::openUrl("market://details?id=" + std::string(packageIdentifier));
}
