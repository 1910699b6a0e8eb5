/*
 * Checks that redirects from a request with an https scheme, in either letter case, are held to
 * https, while other text, even an empty URL, gets http,https.
 */
#include "engine/services/RedirectProtocols.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RedirectProtocolsTest, ARequestOnHttpsFollowsOnlyHttps) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://maker.example/rules.txt", "https"},
      {"HTTPS://maker.example/rules.txt", "https"},
      {"http://maker.example/rules.txt", "http,https"},
      {"https", "http,https"},
      {"", "http,https"},
  };
  for (const auto& [url, protocols] : cases)
    EXPECT_STREQ(redirectProtocolsFor(url), protocols) << url;
}

}  // namespace
}  // namespace engine
