/*
 * Checks how PromotionServer joins its base URL with a path, and that it begins with the addresses
 * compiled in by the build. The base is shared state, so TearDown() sets it back, on which the
 * second test depends when it runs after the first.
 */
#include "promo/PromotionServer.h"

#include <gtest/gtest.h>

namespace {

class PromotionServerTest : public testing::Test {
 protected:
  void TearDown() override { PromotionServer::setBaseUrl(BUILD_PROMOTION_BASE_URL); }
};

TEST_F(PromotionServerTest, AppendsThePathToTheBase) {
  // Trailing slashes collapse into one, and an empty base gives an empty URL, not a bare path.
  const std::pair<const char*, const char*> cases[] = {
      {"http://maker.example", "http://maker.example/vexmorrow_extra/universal/back_exit.xml"},
      {"http://maker.example/", "http://maker.example/vexmorrow_extra/universal/back_exit.xml"},
      {"http://maker.example/promo//",
       "http://maker.example/promo/vexmorrow_extra/universal/back_exit.xml"},
      {"", ""},
  };
  for (const auto& [base, url] : cases) {
    PromotionServer::setBaseUrl(base);
    EXPECT_EQ(PromotionServer::urlFor(PromotionServer::kExitRulesPath), url) << base;
  }
}

TEST_F(PromotionServerTest, StartsWithTheAddressesTheBuildNames) {
  EXPECT_EQ(PromotionServer::baseUrl(), BUILD_PROMOTION_BASE_URL);
  EXPECT_EQ(PromotionServer::privacyPageUrl(), BUILD_PRIVACY_PAGE_URL);
}

}  // namespace
