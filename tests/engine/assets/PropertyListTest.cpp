/*
 * Parses property lists from text and from files and checks the values that come out. Reads never
 * fail outright: a missing key, a wrong type or a broken document gives None or the caller's
 * fallback, so lookups can be chained. The file tests go through the shared FileSystem and also
 * check that each failed load logs one line naming the file.
 */
#include "engine/assets/PropertyList.h"

#include <gtest/gtest.h>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// The body goes in as it is, so callers must escape text themselves, as in "fish &amp; chips". An
// empty body gives a well-formed document without a value.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">" +
         body + "</plist>";
}

size_t linesNaming(const LogRecorder& log, const std::string& text) {
  size_t count = 0;
  // Adds 1 for each line that contains the text, however often it occurs in that line.
  for (const LogLine& line : log.lines()) count += line.text.find(text) != std::string::npos;
  return count;
}

TEST(PropertyListTest, ReadsEveryValueKindInNestedContainers) {
  const PropertyList plist = PropertyList::fromText(
      document("<dict>"
               "<key>name</key><string>fish &amp; chips</string>"
               "<key>count</key><integer>-12</integer>"
               "<key>scale</key><real>2.5e-1</real>"
               "<key>on</key><true/><key>off</key><false/>"
               "<key>when</key><date>2024-01-02T03:04:05Z</date>"
               "<key>blob</key><data>AAEC</data>"
               "<key>list</key><array><integer>1</integer><dict><key>deep</key><string>yes</string>"
               "</dict><array/></array>"
               "<key>empty</key><dict/>"
               "</dict>"));
  ASSERT_EQ(plist.kind(), PropertyList::Kind::Dictionary);
  EXPECT_EQ(plist["name"].asString(), "fish & chips");
  // Whole and real numbers keep separate kinds, though both are read through asNumber.
  EXPECT_EQ(plist["count"].kind(), PropertyList::Kind::Integer);
  EXPECT_EQ(plist["count"].asNumber(), -12);
  EXPECT_EQ(plist["scale"].kind(), PropertyList::Kind::Real);
  EXPECT_DOUBLE_EQ(plist["scale"].asNumber(), 0.25);
  EXPECT_TRUE(plist["on"].asBool());
  // The fallback is true, so false can only come from the element itself.
  EXPECT_FALSE(plist["off"].asBool(true));
  // Dates and data blocks are kept as the text they were written in.
  EXPECT_EQ(plist["when"].asString(), "2024-01-02T03:04:05Z");
  EXPECT_EQ(plist["blob"].asString(), "AAEC");
  const auto& list = plist["list"].array();
  // The list must have all three elements before they are indexed.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].asNumber(), 1);
  EXPECT_EQ(list[1]["deep"].asString(), "yes");
  EXPECT_EQ(list[2].kind(), PropertyList::Kind::Array);
  // An empty container keeps its own kind and does not turn into None.
  EXPECT_TRUE(list[2].array().empty());
  EXPECT_EQ(plist["empty"].kind(), PropertyList::Kind::Dictionary);
  EXPECT_TRUE(plist.contains("empty"));
  EXPECT_EQ(plist.dictionary().size(), 9u);
}

TEST(PropertyListTest, TypedReadsConvertOrFallBack) {
  const PropertyList plist = PropertyList::fromText(
      document("<dict><key>text</key><string> 42.5 </string><key>word</key><string>soup</string>"
               "<key>yes</key><string>true</string><key>zero</key><integer>0</integer>"
               "<key>plus</key><string>+3</string></dict>"));
  // Spaces around a number in a string are skipped, and the next check accepts a leading plus.
  EXPECT_DOUBLE_EQ(plist["text"].asNumber(), 42.5);
  EXPECT_DOUBLE_EQ(plist["plus"].asNumber(), 3);
  // Text that is no number gives the fallback, not 0.
  EXPECT_EQ(plist["word"].asNumber(7), 7);
  EXPECT_TRUE(plist["yes"].asBool());
  // The integer 0 reads as false in spite of the fallback true.
  EXPECT_FALSE(plist["zero"].asBool(true));
  EXPECT_EQ(plist["zero"].asString(), "0");
  // Absent keys and reads of the wrong container give None and the fallback.
  EXPECT_TRUE(plist["missing"].isNone());
  // Indexing None gives None again, so a deep lookup needs no check at each level.
  EXPECT_TRUE(plist["missing"]["deeper"].isNone());
  EXPECT_EQ(plist["missing"].asString("none"), "none");
  EXPECT_EQ(plist["missing"].asNumber(-1), -1);
  EXPECT_TRUE(plist["word"].array().empty());
  EXPECT_FALSE(plist["text"].contains("x"));
}

TEST(PropertyListTest, AKeyWithoutAValueIsDroppedAndAnUnknownElementIsNone) {
  const PropertyList plist =
      PropertyList::fromText(document("<dict><key>odd</key><widget/><key>last</key></dict>"));
  // The unknown element still counts as the key's value: the key is present and holds None, so
  // contains and isNone tell different things.
  EXPECT_TRUE(plist.contains("odd"));
  EXPECT_TRUE(plist["odd"].isNone());
  // Here the dictionary ends right after the key, and no entry is made.
  EXPECT_FALSE(plist.contains("last"));
}

class PropertyListFileTest : public ::testing::Test {
 protected:
  // Files are looked up through the shared instance, so its root has to be this test's directory.
  void SetUp() override { FileSystem::instance().setDefaultRoot(data.path()); }
  void TearDown() override { FileSystem::instance().setDefaultRoot("./"); }

  TemporaryDirectory data;
};

TEST_F(PropertyListFileTest, AFileIsFoundThroughTheSearchPaths) {
  data.write("misc/a.plist", document("<array><string>x</string></array>"));
  FileSystem::instance().setSearchPaths({"misc"});
  const PropertyList plist = PropertyList::fromFile("a.plist");
  // Reset before the checks, because a failed ASSERT leaves the function at once and TearDown
  // resets only the root.
  FileSystem::instance().setSearchPaths({});
  ASSERT_EQ(plist.array().size(), 1u);
  EXPECT_EQ(plist.array()[0].asString(), "x");
}

// Three ways to fail: a string that is never closed, a document without a value and a file that
// does not exist.
TEST_F(PropertyListFileTest, BrokenOrMissingFilesGiveNoneAndOneLineNamingTheFile) {
  data.write("broken.plist", document("<dict><key>a</key><string>unclosed</dict>"));
  data.write("empty.plist", document(""));
  for (const char* name : {"broken.plist", "empty.plist", "absent.plist"}) {
    SCOPED_TRACE(name);
    // Loading twice shows that a repeated failure is not silent. Each attempt has its own
    // recorder, so the count starts from zero and must be one both times.
    for (int attempt = 0; attempt < 2; ++attempt) {
      LogRecorder log;
      EXPECT_TRUE(PropertyList::fromFile(name).isNone());
      EXPECT_EQ(log.lines().size(), 1u);
      // The single line must also hold the file name, even when the fault lies in the content and
      // not in the lookup.
      EXPECT_EQ(linesNaming(log, name), 1u);
    }
  }
}

}  // namespace
}  // namespace engine
