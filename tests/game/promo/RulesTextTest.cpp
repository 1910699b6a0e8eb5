/*
 * Checks how one line of promotion rules is cut into typed values and which of them reach the
 * stored settings. A table of texts runs through RulesText::parse and compares the nine fields,
 * which are told apart by position and not by the name before the equals sign. Smaller tests pin
 * the identifier split, the integer reader, the limits applied on storing and the texts that mean
 * no rules at all. Parsing needs nothing but the text, so only the storing test starts the game
 * harness.
 */
#include "promo/RulesText.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "tests/game/support/GameHarness.h"

namespace {

struct RulesCase {
  const char* name;
  const char* text;
  bool flagA;
  bool flagB;
  int useCase;
  int load;
  int show;
  std::array<const char*, 4> newAppIds;
  const char* thumbUrl;
  const char* adLink;
  const char* adUrl;
};

// A field's value is what follows its last equals sign, so "x=y=12" gives 12, and a field without
// one is its own value. Positions count from zero: eight bars put "last" in field 8, the ad image,
// and the field after it is dropped. Fields left out read as false, 0 or empty.
const RulesCase kRulesCases[] = {
    {"NineFields",
     "a=on|b=off|c=3|d=4|e=2|f=com.one,com.two,com.three,com.four|g=http://h/new.png|h=com.ad|"
     "i=http://h/ad.png",
     true,
     false,
     3,
     4,
     2,
     {"com.one", "com.two", "com.three", "com.four"},
     "http://h/new.png",
     "com.ad",
     "http://h/ad.png"},
    {"NamesIgnored",
     "whatever=off|x=on|=7|load=8|show=9",
     false,
     true,
     7,
     8,
     9,
     {"", "", "", ""},
     "",
     "",
     ""},
    {"TwoEqualsTakesTheLast",
     "a=b=on|on|x=y=12|3=4=5",
     true,
     true,
     12,
     5,
     0,
     {"", "", "", ""},
     "",
     "",
     ""},
    {"FieldWithoutEqualsIsItsValue",
     "on|on|6|7|8|p.q|url|ad.id|adurl",
     true,
     true,
     6,
     7,
     8,
     {"p.q", "", "", ""},
     "url",
     "ad.id",
     "adurl"},
    {"NonNumericIntegers",
     "|| x=abc|l= 12abc|s=-3",
     false,
     false,
     0,
     12,
     -3,
     {"", "", "", ""},
     "",
     "",
     ""},
    {"OnlyExactOnIsTrue", "a=On|b=on ", false, false, 0, 0, 0, {"", "", "", ""}, "", "", ""},
    {"AllFieldsEmpty", "||||||||", false, false, 0, 0, 0, {"", "", "", ""}, "", "", ""},
    {"FewerFields", "a=on|b=on|c=1", true, true, 1, 0, 0, {"", "", "", ""}, "", "", ""},
    {"ExtraFieldsIgnored",
     "||||||||i=last|j=extra",
     false,
     false,
     0,
     0,
     0,
     {"", "", "", ""},
     "",
     "",
     "last"},
    {"NullText", "NULL", false, false, 0, 0, 0, {"", "", "", ""}, "", "", ""},
    {"EmptyText", "", false, false, 0, 0, 0, {"", "", "", ""}, "", "", ""},
};

class RulesTextParse : public testing::TestWithParam<RulesCase> {};

TEST_P(RulesTextParse, GivesEachFieldItsMeaning) {
  const RulesCase& expected = GetParam();
  const RulesText rules = RulesText::parse(expected.text);
  // Holds for "" and "NULL" as well: the list keeps its full length however short the text is.
  ASSERT_EQ(rules.rulesFields.size(), RulesText::kFieldCount);
  EXPECT_EQ(rules.rulesFlagA, expected.flagA);
  EXPECT_EQ(rules.rulesFlagB, expected.flagB);
  EXPECT_EQ(rules.useCaseValue, expected.useCase);
  EXPECT_EQ(rules.loadValue, expected.load);
  EXPECT_EQ(rules.showValue, expected.show);
  for (size_t index = 0; index < 4; ++index) {
    EXPECT_EQ(rules.newAppIds[index], expected.newAppIds[index]) << "identifier " << index;
  }
  EXPECT_EQ(rules.thumbImageUrl, expected.thumbUrl);
  EXPECT_EQ(rules.adLinkId, expected.adLink);
  EXPECT_EQ(rules.adImageUrl, expected.adUrl);
}

INSTANTIATE_TEST_SUITE_P(Cases, RulesTextParse, testing::ValuesIn(kRulesCases),
                         [](const auto& entry) { return std::string(entry.param.name); });

// The fourth identifier takes the rest uncut, so six names end in "d,e,f". An empty place between
// commas keeps its slot, which is why "a,,b" puts "b" third.
TEST(RulesTextTest, FieldFiveSplitsIntoAtMostFourIdentifiers) {
  const RulesText rules = RulesText::parse("|||||ids=a,b,c,d,e,f");
  EXPECT_EQ(rules.newAppIds[0], "a");
  EXPECT_EQ(rules.newAppIds[2], "c");
  EXPECT_EQ(rules.newAppIds[3], "d,e,f");
  const RulesText few = RulesText::parse("|||||ids=a,,b");
  EXPECT_EQ(few.newAppIds[1], "");
  EXPECT_EQ(few.newAppIds[2], "b");
  EXPECT_EQ(few.newAppIds[3], "");
}

struct IntegerCase {
  const char* text;
  int value;
};

// Leading blanks and one sign are accepted and reading stops at the first other character, so
// "0x1A" gives 0. Values beyond the int range stop at its ends; the lowest is written as a
// subtraction because 2147483648 does not fit an int.
TEST(RulesTextTest, LeadingIntegerReadsLikeTheBaseTenConversion) {
  const IntegerCase cases[] = {
      {"42", 42},
      {"  7x", 7},
      {"+5", 5},
      {"-12", -12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"0x1A", 0},
      {"\t\n9", 9},
      {"1 2", 1},
      {"007", 7},
      {"99999999999999999999", 2147483647},
      {"-99999999999999999999", -2147483647 - 1},
  };
  for (const IntegerCase& entry : cases) {
    EXPECT_EQ(RulesText::leadingInteger(entry.text), entry.value) << '"' << entry.text << '"';
  }
}

class RulesTextTimings : public GameHarness {};

TEST_F(RulesTextTimings, AreStoredWithinAMinute) {
  // The use case passes unchanged, while 2147483647 is cut to 60 and -5 is raised to 0.
  RulesText::parse("a|b|c=1|load=2147483647|show=-5").storeInterstitialTimings();
  EXPECT_EQ(StoredKeys::kUseCase.read(), 1);
  EXPECT_EQ(StoredKeys::kLoad.read(), 60);
  EXPECT_EQ(StoredKeys::kShow.read(), 0);
}

// The match is exact, so lower-case "null" and a lone bar both count as rules.
TEST(RulesTextTest, NullAndEmptyMeanNoRules) {
  EXPECT_TRUE(RulesText::isAbsent("NULL"));
  EXPECT_TRUE(RulesText::isAbsent(""));
  EXPECT_FALSE(RulesText::isAbsent("null"));
  EXPECT_FALSE(RulesText::isAbsent("|"));
}

}  // namespace
