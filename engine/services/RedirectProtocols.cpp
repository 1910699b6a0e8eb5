/*
 * Gives "https" alone for a URL that starts with "https:" in any letter case, and "http,https" for
 * all other text, an empty one included.
 */
#include "engine/services/RedirectProtocols.h"

#include <cctype>

namespace engine {

namespace {

// Only the text is lowercased, so the prefix must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

const char* redirectProtocolsFor(std::string_view url) {
  return startsWithIgnoringCase(url, "https:") ? "https" : "http,https";
}

}  // namespace engine
