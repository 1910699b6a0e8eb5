/*
 * Checks the conversions between UTF-8 and UTF-16 with tables of literal pairs. Valid text must
 * survive both directions unchanged, while malformed input must never fail but yield U+FFFD where
 * it is broken.
 */
#include "engine/services/JniText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

struct ExactCase {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// Every valid text converts exactly, both ways, whatever its byte length per character.
TEST(JniTextTest, ValidTextConvertsExactlyBothWays) {
  // U+1F382 takes four bytes in UTF-8 and the pair D83C DF82 in UTF-16. The s suffix keeps the
  // length of the literal; without it the string would end at the nul and lose the "b".
  const ExactCase cases[] = {
      {"empty", "", u""},
      {"ascii", "{\"a\":1}", u"{\"a\":1}"},
      {"two bytes", "cr\xC3\xA8me", u"cr\u00e8me"},
      {"three bytes", "\xE8\x9B\x8B\xE7\xB3\x95", u"\u86cb\u7cd5"},
      {"outside the BMP", "\xF0\x9F\x8E\x82", u"\xD83C\xDF82"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"nul inside", "a\0b"s, u"a\0b"s},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
  }
}

struct InvalidUtf8Case {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// Each maximal invalid part becomes one U+FFFD, and what follows it still reads.
TEST(JniTextTest, InvalidUtf8BecomesReplacementCharacters) {
  // F0 9F 8E is a proper beginning of a sequence, so it is replaced as one part. C0 can never
  // begin one, so C0 and 80 are replaced separately.
  const InvalidUtf8Case cases[] = {
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"byte that never starts a sequence", "\xFF", u"\uFFFD"},
      {"modified UTF-8 nul (overlong)", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"truncated at the end", "a\xE2\x82", u"a\uFFFD"},
      {"truncated before ascii",
       "\xF0\x9F\x8E"
       "z",
       u"\uFFFDz"},
      {"surrogate half", "\xED\xA0\xBD", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const InvalidUtf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);
  }
}

struct InvalidUtf16Case {
  const char* name;
  std::u16string utf16;
  std::string utf8;
};

TEST(JniTextTest, UnpairedSurrogatesBecomeReplacementCharacters) {
  // U+FFFD encoded in UTF-8.
  const std::string kReplacement = "\xEF\xBF\xBD";
  const InvalidUtf16Case cases[] = {
      {"high surrogate at the end", u"a\xD83C", "a" + kReplacement},
      {"high surrogate before a letter", u"\xD83Cz", kReplacement + "z"},
      {"low surrogate alone", u"\xDF82z", kReplacement + "z"},
      {"pair in the wrong order", u"\xDF82\xD83C", kReplacement + kReplacement},
  };
  for (const InvalidUtf16Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8);
  }
}

}  // namespace
}  // namespace engine
