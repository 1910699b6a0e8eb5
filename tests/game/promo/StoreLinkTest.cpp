/*
 * Pins which identifiers may go into a market link, where the name becomes part of the address.
 * Two lists try isValidPackageName from both sides of the rule. The last test shows openStorePage
 * following it: a valid name opens one link, an invalid one opens nothing and is logged.
 */
#include "promo/StoreLink.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/support/GameHarness.h"

namespace {

// One part without a dot is enough, and 255 characters still pass where 256 are refused.
TEST(StoreLinkTest, AcceptsJavaPackageNames) {
  const std::string accepted[] = {"com.vexmorrow.TumbleberryGala", "a", "_x.y_2", "A1.b2.C3",
                                  std::string(255, 'a')};
  for (const std::string& name : accepted) EXPECT_TRUE(isValidPackageName(name)) << name;
}

TEST(StoreLinkTest, RefusesAnythingElse) {
  // The length 7 on the last entry matters: without it the string would end at the zero byte and
  // become the valid "com.x".
  const std::string refused[] = {"",
                                 std::string(256, 'a'),
                                 "com..x",
                                 ".com.x",
                                 "com.x.",
                                 "com.1x",
                                 "1com.x",
                                 "com.x&referrer=y",
                                 "com.x/../y",
                                 "com x",
                                 " com.x",
                                 "com.x\n",
                                 "com.\xc3\xa9t\xc3\xa9",
                                 "com-x.y",
                                 std::string("com.x\0y", 7)};
  for (const std::string& name : refused) EXPECT_FALSE(isValidPackageName(name)) << name;
}

class StoreLinkOpening : public GameHarness {};

TEST_F(StoreLinkOpening, OpensOnlyValidIdentifiers) {
  openStorePage("com.maker.app");
  openStorePage("com.maker.app&x=1");
  ASSERT_EQ(urls.urls.size(), 1u);
  EXPECT_EQ(urls.urls[0], "market://details?id=com.maker.app");
  EXPECT_TRUE(log.contains("not a package name, store link not opened: \"com.maker.app&x=1\""));
}

}  // namespace
