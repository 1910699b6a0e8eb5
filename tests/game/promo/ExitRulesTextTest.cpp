/*
 * Runs ExitRulesText::parse() over a table of texts and compares the four identifiers, the image
 * URL and the number of pieces it finds. Malformed texts still give a result, in which a part that
 * is not found is an empty string. A separate test pins down the limit on the number of pieces.
 */
#include "promo/ExitRulesText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExitCase {
  const char* name;
  const char* text;
  std::array<const char*, 4> ids;
  const char* imageUrl;
  // Commas make the pieces, markers do not: in MarkedText the fourth piece holds com.d and the
  // whole image part, which gives 4. A comma inside the URL makes a fifth piece and parts the
  // opening image marker from its closing one, so no URL is found.
  size_t pieces;
};

const ExitCase kExitCases[] = {
    {"MarkedText",
     "<ids>com.a,com.b,com.c,com.d</ids><img>http://h/exit.png</img>",
     {"com.a", "com.b", "com.c", "com.d"},
     "http://h/exit.png",
     4},
    {"NoWhiteSpaceRemoved",
     " <ids> a , b ,c\n,d </ids> <img> u </img>\n",
     {" a ", " b ", "c\n", "d "},
     " u ",
     4},
    {"LastOpeningMarkersCount",
     "<ids>x<ids>a,b,c,d</ids><img>old<img>new</img>",
     {"a", "b", "c", "d"},
     "new",
     4},
    {"TextBeforeFirstMarkerIsDropped",
     "junk<ids>a,b,c,d</ids>junk<img>u</img>junk",
     {"a", "b", "c", "d"},
     "u",
     4},
    {"MoreThanNinePieces",
     "<ids>a,b,c,d</ids><img>u</img>,5,6,7,8,9,10,11",
     {"a", "b", "c", "d"},
     "u",
     9},
    {"UrlWithCommaIsCut",
     "<ids>a,b,c,d</ids><img>http://h/x,y.png</img>",
     {"a", "b", "c", "d"},
     "",
     5},
    {"NoIdsMarkers", "a,b,c,d<img>u</img>", {"a", "b", "c", "d<img>u</img>"}, "", 4},
    {"NoImageMarker", "<ids>a,b,c,d</ids>http://h/exit.png", {"a", "b", "c", "d"}, "", 4},
    {"UnclosedImage", "<ids>a,b,c,d</ids><img>http://h/exit.png", {"a", "b", "c", "d"}, "", 4},
    {"FewerPieces", "<ids>a,b", {"a", "b", "", ""}, "", 2},
    {"NullText", "NULL", {"NULL", "", "", ""}, "", 1},
    {"EmptyText", "", {"", "", "", ""}, "", 0},
};

class ExitRulesTextParse : public testing::TestWithParam<ExitCase> {};

TEST_P(ExitRulesTextParse, FindsIdentifiersAndImage) {
  const ExitCase& expected = GetParam();
  const ExitRulesText rules = ExitRulesText::parse(expected.text);
  EXPECT_EQ(rules.exitFields.size(), expected.pieces);
  for (size_t index = 0; index < 4; ++index) {
    EXPECT_EQ(rules.exitIds[index], expected.ids[index]) << "identifier " << index;
  }
  EXPECT_EQ(rules.exitImageUrl, expected.imageUrl);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ExitRulesTextParse, testing::ValuesIn(kExitCases),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(ExitRulesTextTest, NinthPieceKeepsTheRest) {
  const ExitRulesText rules = ExitRulesText::parse("1,2,3,4,5,6,7,8,9,10,11");
  // Asserted, because the indexes 7 and 8 below need nine pieces.
  ASSERT_EQ(rules.exitFields.size(), ExitRulesText::kMaxPieces);
  EXPECT_EQ(rules.exitFields[7], "8");
  EXPECT_EQ(rules.exitFields[8], "9,10,11");
}

}  // namespace
