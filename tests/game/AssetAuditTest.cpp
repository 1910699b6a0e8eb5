/*
 * Compares the names written in the game's sources with the data folder, so that art or sound
 * named in code but absent from the data fails a test. The fixture builds a catalogue of the data
 * and a list of sources with their string literals once, and its tests only read them. Plain names
 * are looked up directly, while names built from a number are checked through a table of families
 * and ranges. A last test follows the names held inside plist and csb files. The literal scanner
 * and the name classifier have small tests of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "game/assets/DataCatalogue.h"
#include "game/assets/DataReferences.h"
#include "game/assets/SourceLiterals.h"

namespace {
namespace fs = std::filesystem;

// These are looked for beside the data folder. One that does not exist adds no sources and causes
// no failure by itself.
const char* const kGameFolders[] = {"app", "scenes", "steps", "promo"};
// Letter case matters in the comparison, hence both .TTF and .ttf.
const char* const kAssetExtensions[] = {".png", ".mp3", ".plist", ".csb", ".TTF", ".ttf"};

// Names the code builds at run time from a number. The signal is a literal whose presence in
// the sources means the family is in use; every member from first to last must exist.
struct KnownFamily {
  // Must equal a whole literal, character for character. If no source contains it, the family test
  // skips the row without a message.
  const char* signal;
  const char* pattern;  // "%d" or "%i" stands for the number
  int first, last;
};

// A signal is either the sheet that holds the frames, as with text/countPlist.plist for c0.png to
// c9.png, or the format itself. Rows of the second kind also serve the test that wants each format
// naming an asset to be listed here.
const KnownFamily kKnownFamilies[] = {
    {"text/countPlist.plist", "c%d.png", 0, 9},
    {"coins/coinPlist.plist", "%d.png", 0, 5},
    {"cleaning/caps/caps in grid/%i.png", "cleaning/caps/caps in grid/%i.png", 1, 6},
    {"cleaning/aprens/apren in grid/%i.png", "cleaning/aprens/apren in grid/%i.png", 1, 6},
    {"bake/baking bowl/grid/%i.png", "bake/baking bowl/grid/%i.png", 1, 6},
    {"bake/sticker/grid/%i.png", "bake/sticker/grid/%i.png", 1, 6},
    {"cakeDeco/stand/grid/%i.png", "cakeDeco/stand/grid/%i.png", 1, 6},
    {"cakeDeco/cream cover cake ani 1/griditems/%i.png",
     "cakeDeco/cream cover cake ani 1/griditems/%i.png", 1, 6},
    {"cakeDeco/cream cover cake ani 2nd flor/griditems/%i.png",
     "cakeDeco/cream cover cake ani 2nd flor/griditems/%i.png", 1, 6},
    {"cakeDeco/candle/grid/%i.png", "cakeDeco/candle/grid/%i.png", 1, 6},
    {"packing/colour box/grid/%i.png", "packing/colour box/grid/%i.png", 1, 6},
    {"packing/card/grid/%i.png", "packing/card/grid/%i.png", 1, 6},
    {"packing/ribon/grid/%i.png", "packing/ribon/grid/%i.png", 1, 6},
    {"roomDeco/bg/wall grid/%i.png", "roomDeco/bg/wall grid/%i.png", 1, 6},
    {"roomDeco/table/table grid/%i.png", "roomDeco/table/table grid/%i.png", 1, 6},
    {"roomDeco/ballons/grid ballon/%i.png", "roomDeco/ballons/grid ballon/%i.png", 1, 6},
    {"roomDeco/flag/grid flag/%i.png", "roomDeco/flag/grid flag/%i.png", 1, 6},
};

// Files the game itself writes into its writable folder: the photo and downloaded promotion
// images. They are never part of the data.
const std::set<std::string> kWrittenAtRunTime = {"GalleryImageName.png", "adImage.png",
                                                 "exitImage.png", "newImage.png"};

bool endsWith(const std::string& text, const std::string& end) {
  // The size check must come first, because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A whole file name: an asset extension after a real stem. Fragments such as ".png" or
// "-2.png", glued to a name built at run time, are left to the family table.
bool isAssetName(const std::string& text) {
  for (const char* extension : kAssetExtensions) {
    if (!endsWith(text, extension)) continue;
    const std::string stem = text.substr(0, text.size() - std::string(extension).size());
    // Comparing with 0 asks only whether the first character is one of these; later ones are
    // allowed. The stem "-2" has its first hit at 0 and is a fragment, while "sounds/_bg" has it
    // at 6 and passes. The last condition turns away a folder followed by a bare extension, such
    // as "coins/.png".
    return !stem.empty() && stem.find_first_of(".-/_ ") != 0 && stem.back() != '/';
  }
  return false;
}

// Replaces the first mark only, trying %d before %i: "c%d.png" with 7 gives "c7.png". A pattern
// without a mark comes back unchanged.
std::string expand(const std::string& pattern, int number) {
  std::string result = pattern;
  for (const char* mark : {"%d", "%i"}) {
    const std::size_t at = result.find(mark);
    if (at != std::string::npos) return result.replace(at, 2, std::to_string(number));
  }
  return result;
}

// One game source: its literals and the folder prefixes it glues names onto
// (`assetDir + "popup.png"` with assetDir "coins/").
struct GameSource {
  std::string path;
  std::vector<SourceLiteral> literals;
  // Starts with an empty string, so that a name is also tried as it stands. The source's folder
  // literals follow, then the pairs made from them.
  std::vector<std::string> prefixes;
};

std::vector<GameSource> readGameSources(const fs::path& root) {
  std::vector<GameSource> sources;
  for (const char* folder : kGameFolders) {
    std::error_code error;
    // The error_code overloads make a missing folder end the loop instead of throwing.
    for (fs::recursive_directory_iterator it(root / folder, error), end; !error && it != end;
         it.increment(error)) {
      const auto extension = it->path().extension();
      if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(it->path());
      std::stringstream text;
      text << in.rdbuf();
      GameSource source{
          fs::relative(it->path(), root).generic_string(), stringLiterals(text.str()), {""}};
      // A literal that ends in a slash is taken as a folder to glue names onto, unless a % shows
      // that it is a format.
      for (const SourceLiteral& literal : source.literals)
        if (endsWith(literal.text, "/") && literal.text.find('%') == std::string::npos)
          source.prefixes.push_back(literal.text);
      // The count is fixed before pairs are added, so pairs are not combined again, and both loops
      // start at 1 to pass over the empty prefix. The order in which the code joins folders is not
      // known here, so both are tried: "coins/" and "fonts/" add "coins/coins/", "coins/fonts/",
      // "fonts/coins/" and "fonts/fonts/".
      const std::size_t single = source.prefixes.size();
      for (std::size_t a = 1; a < single; ++a)
        for (std::size_t b = 1; b < single; ++b)
          source.prefixes.push_back(source.prefixes[a] + source.prefixes[b]);
      sources.push_back(std::move(source));
    }
  }
  // Directory iteration has no fixed order. Sorting keeps the failure lists stable and makes
  // sourceWith pick the same file on each run.
  std::sort(sources.begin(), sources.end(),
            [](const GameSource& a, const GameSource& b) { return a.path < b.path; });
  return sources;
}

class AssetAuditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path data = GAME_DATA_DIR;
    // Uses the application's own search paths, so that a lookup here tries the same places as the
    // game.
    catalogue_ = new DataCatalogue(
        data, {std::begin(GameApplication::kSearchPaths), std::end(GameApplication::kSearchPaths)});
    sources_ = new std::vector<GameSource>(readGameSources(data.parent_path()));
  }
  static void TearDownTestSuite() {
    delete catalogue_;
    delete sources_;
  }

  // Found as a file in search order, through one of the source's folder prefixes, or as a
  // sprite-sheet frame.
  static bool isFound(const GameSource& source, const std::string& name) {
    // The frame check sees the name alone, so a hit does not show that this source loads the sheet
    // holding the frame.
    if (catalogue_->hasFrame(name)) return true;
    for (const std::string& prefix : source.prefixes)
      if (!catalogue_->find(prefix + name).empty()) return true;
    return false;
  }

  // Returns the first source, in path order, with a literal of exactly this text, or null if there
  // is none. The pointer leads into sources_ and must not be used after the suite is torn down.
  static const GameSource* sourceWith(const std::string& literalText) {
    for (const GameSource& source : *sources_)
      for (const SourceLiteral& literal : source.literals)
        if (literal.text == literalText) return &source;
    return nullptr;
  }

  // Both objects belong to the suite: null until SetUpTestSuite makes them, and deleted in
  // TearDownTestSuite.
  static inline DataCatalogue* catalogue_ = nullptr;
  static inline std::vector<GameSource>* sources_ = nullptr;
};

TEST(SourceLiteralsTest, FindsLiteralsAsTheCompilerSeesThem) {
  struct Case {
    const char* source;
    std::vector<std::string> expected;
  };
  // These are the cases that a plain search for quotes gets wrong: comments, escaped quotes,
  // neighbouring literals that are joined, raw strings with and without a delimiter, a quote as a
  // character, and a digit separator.
  const Case cases[] = {
      {"f(\"a.png\");", {"a.png"}},
      {"// \"x.png\"\nf(\"b.png\"); /* \"y.png\" */", {"b.png"}},
      {"f(\"a\\\"b.png\");", {"a\"b.png"}},
      {"f(\"coins/\" \"popup.png\", \"z\");", {"coins/popup.png", "z"}},
      {"f(\"coins/\"\n    \"popup.png\");", {"coins/popup.png"}},
      {"f(R\"(raw \"q\".png)\");", {"raw \"q\".png"}},
      {"f(R\"x(a)\"b)x\");", {"a)\"b"}},
      {"char q = '\"'; f(\"c.png\");", {"c.png"}},
      {"int n = 1'000; f(\"d.png\");", {"d.png"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const SourceLiteral& literal : stringLiterals(c.source)) found.push_back(literal.text);
    EXPECT_EQ(found, c.expected) << c.source;
  }
  const auto literals = stringLiterals("a\n/* two\nlines */ \"x\";\nR\"(y\nz)\";\n\"w\"");
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0].line, 3);
  EXPECT_EQ(literals[1].line, 4);
  EXPECT_EQ(literals[2].line, 6);
}

TEST(AssetNameTest, TellsWholeNamesFromFragments) {
  // A name with %i in it still counts as whole, so the audits below look for the % themselves to
  // tell formats from plain names.
  for (const char* name : {"home.png", "sounds/_bg.mp3", "coins/fonts/ARLRDBD_0.TTF", "0.png",
                           "Skeleton1.csb", "cleaning/caps/caps in grid/%i.png"})
    EXPECT_TRUE(isAssetName(name)) << name;
  for (const char* name : {".png", "-2.png", "/1.png", "cleaning/", "png", "a.pngx", "%s"})
    EXPECT_FALSE(isAssetName(name)) << name;
}

TEST_F(AssetAuditTest, LooksNamesUpInTheGamesSearchOrder) {
  EXPECT_FALSE(catalogue_->find("home.png").empty()) << "found through misc/";
  EXPECT_FALSE(catalogue_->find("_bg.mp3").empty()) << "found through sounds/";
  EXPECT_EQ(catalogue_->find("sounds/_bg.mp3"), catalogue_->find("_bg.mp3"));
  EXPECT_TRUE(catalogue_->find("no/such/picture.png").empty());
  EXPECT_TRUE(catalogue_->hasFrame("c7.png"));
}

TEST_F(AssetAuditTest, EveryAssetNamedInTheGameSourcesIsInData) {
  // With no sources the loop would find nothing missing and the test would pass, so a wrong root
  // folder has to fail here.
  ASSERT_FALSE(sources_->empty());
  std::vector<std::string> missing;
  for (const GameSource& source : *sources_) {
    for (const SourceLiteral& literal : source.literals) {
      const std::string& name = literal.text;
      if (!isAssetName(name) || name.find('%') != std::string::npos) continue;
      if (kWrittenAtRunTime.count(name) || isFound(source, name)) continue;
      missing.push_back(source.path + ":" + std::to_string(literal.line) + " \"" + name + "\"");
    }
  }
  EXPECT_TRUE(missing.empty()) << "not in data/ (run the asset kit or add the art):\n  "
                               << ::testing::PrintToString(missing);
}

TEST_F(AssetAuditTest, EveryFormatThatNamesAnAssetHasAKnownRange) {
  // Holds the signals, not the patterns, because the loop below compares them with the literals as
  // written.
  std::set<std::string> known;
  for (const KnownFamily& family : kKnownFamilies) known.insert(family.signal);
  std::vector<std::string> unknown;
  for (const GameSource& source : *sources_)
    for (const SourceLiteral& literal : source.literals)
      if (isAssetName(literal.text) && literal.text.find('%') != std::string::npos &&
          !known.count(literal.text))
        unknown.push_back(source.path + ":" + std::to_string(literal.line) + " \"" + literal.text +
                          "\"");
  EXPECT_TRUE(unknown.empty()) << "add these to kKnownFamilies with their range:\n  "
                               << ::testing::PrintToString(unknown);
}

TEST_F(AssetAuditTest, NamesBuiltFromKnownFamiliesAreInData) {
  std::vector<std::string> missing;
  for (const KnownFamily& family : kKnownFamilies) {
    const GameSource* source = sourceWith(family.signal);
    if (!source) continue;
    // Both ends are included: 0 to 9 with "c%d.png" checks ten names.
    for (int number = family.first; number <= family.last; ++number) {
      const std::string name = expand(family.pattern, number);
      if (!isFound(*source, name)) missing.push_back(source->path + " \"" + name + "\"");
    }
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(AssetAuditTest, DataFilesNameFilesThatExist) {
  std::vector<std::string> missing;
  for (const fs::path& file : catalogue_->files()) {
    std::vector<DataReference> references;
    // Files of other types leave the list empty and so pass without a check.
    if (file.extension() == ".plist") references = plistReferences(file);
    if (file.extension() == ".csb") references = sceneFileReferences(file);
    for (const DataReference& reference : references) {
      std::error_code error;
      // A name may be relative to the file that holds it or be found through the search paths;
      // either is enough. A failed check on disk counts as not there instead of throwing.
      const bool besideIt = fs::is_regular_file(file.parent_path() / reference.name, error);
      if (besideIt || !catalogue_->find(reference.name).empty()) continue;
      missing.push_back(fs::relative(file, catalogue_->dataDir()).generic_string() + " names \"" +
                        reference.name + "\"");
    }
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
