/*
 * Checks the pictures and sounds of the cake decoration and packing steps against the data folder.
 * One test looks up a fixed list of names, partly written out and partly built in loops. The other
 * two read picture sizes from the PNG headers, to see that the choices for a part are
 * interchangeable and that board items fit their slots. Lookups go through one shared catalogue
 * that uses the application's search paths.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "game/assets/DataCatalogue.h"

namespace {

std::string number(int n) {
  return std::to_string(n) + ".png";
}

const DataCatalogue& catalogue() {
  // Built on the first call and reused by later ones, so the tests share one catalogue.
  static const DataCatalogue instance(GAME_DATA_DIR, {std::begin(GameApplication::kSearchPaths),
                                                      std::end(GameApplication::kSearchPaths)});
  return instance;
}

// Width and height from the PNG header; (0, 0) when the file is missing or not a PNG.
std::pair<int, int> pngSize(const std::string& name) {
  // For an unknown name find() gives an empty path, which fails to open. The read below then fails
  // as well and leads to (0, 0), as does a file shorter than 24 bytes.
  std::ifstream file(catalogue().find(name), std::ios::binary);
  // Just long enough for both sizes: 8 bytes of signature, 4 of chunk length and 4 of chunk type,
  // then the width at 16 and the height at 20.
  unsigned char header[24] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  // Joins four bytes with the highest first, as PNG stores them: 0, 0, 1, 44 gives 256 + 44 = 300.
  // The bytes are widened to unsigned 32 bits before the shift, because a high byte of 128 or more
  // would not fit a signed int when moved up by 24.
  auto word = [&](int at) {
    return int(std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | header[at + 3]);
  };
  return {word(16), word(20)};
}

// What the decoration and packing steps name, and the cake that the later steps rebuild.
std::vector<std::string> namedFiles() {
  std::vector<std::string> names = {"cakeMix/bg-p-1.png",
                                    "cakeMix/bg-p-2.png",
                                    "cakeDeco/stand 2.png",
                                    "bananaPineApple/change 2/cake-look.png",
                                    "cakeDeco/cake-stand.png",
                                    "cakeDeco/crem-tube-2--ring 1.png",
                                    "cakeDeco/crem-tube-2--ring-2.png",
                                    "bananaPineApple/change 2/bananan.png",
                                    "bananaPineApple/change 2/pineapple.png",
                                    "bananaPineApple/change 2/lower-layer-stb.png",
                                    "cakeDeco/candle/0.png",
                                    "cakeDeco/candle-fire.png",
                                    "cakeDeco/strawberry-pice-on-top.png",
                                    "packing/stand 2.png",
                                    "packing/box parts/box-back-part.png",
                                    "packing/board/bg.png",
                                    "packing/buttons/0.png",
                                    "packing/buttons/1.png",
                                    "sounds/cakeDeco/speaking/start.mp3",
                                    "sounds/cakeDeco/speaking/decoration-apply.mp3",
                                    "sounds/cakeDeco/speaking/wow.mp3",
                                    "sounds/cakeDeco/speaking/2nd-layer.mp3",
                                    "sounds/cakeDeco/speaking/candles-apply.mp3",
                                    "sounds/cakeDeco/applying-every-thing.mp3",
                                    "sounds/cakeDeco/at-last.mp3",
                                    "sounds/lastPopups/5.mp3",
                                    "sounds/completionBook.mp3",
                                    "sounds/congratulation2.mp3",
                                    "sounds/sel_1.mp3",
                                    "completionBook.csb"};
  // This loop includes its upper bound and gives seven sounds, 0 to 6. The next three stop before
  // theirs: buttons 0 to 3, buttonsG 0 to 2 and Anim 0 to 4.
  for (int i = 0; i <= 6; ++i) names.push_back("sounds/packing/" + std::to_string(i) + ".mp3");
  for (int i = 0; i < 4; ++i) names.push_back("cakeDeco/buttons/" + number(i));
  for (int i = 0; i < 3; ++i) names.push_back("packing/buttonsG/" + number(i));
  for (int i = 0; i < 5; ++i) names.push_back("packing/box parts/Anim/" + number(i));
  // The choices are numbered from 1 to 6. Each pass adds one picture from each of twelve folders
  // and two layers for each of two tiers, 16 names in all, so the loop adds 96.
  for (int n = 1; n <= 6; ++n) {
    for (const char* folder :
         {"cakeDeco/stand/", "cakeDeco/stand/grid/", "cakeDeco/candle/", "cakeDeco/candle/grid/",
          "cakeDeco/cream cover cake ani 1/griditems/",
          "cakeDeco/cream cover cake ani 2nd flor/griditems/", "packing/colour box/",
          "packing/colour box/grid/", "packing/card/", "packing/card/grid/", "packing/ribon/",
          "packing/ribon/grid/"})
      names.push_back(folder + number(n));
    // Here the number is a folder and the layer a file in it: for 2 the first name is
    // "cakeDeco/cream cover cake ani 1/cream colour/2/1.png".
    for (const char* tier : {"cakeDeco/cream cover cake ani 1/cream colour/",
                             "cakeDeco/cream cover cake ani 2nd flor/cream colour/"})
      for (const char* layer : {"/1.png", "/2.png"})
        names.push_back(tier + std::to_string(n) + layer);
  }
  return names;
}

TEST(CakeFilesTest, EveryFileTheDecorationAndPackingNameIsInData) {
  // Collects the missing names before failing, so that one run shows the whole list.
  std::vector<std::string> missing;
  for (const std::string& name : namedFiles())
    if (catalogue().find(name).empty()) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The parts of the cake and the box are cut out of one drawing where the scenes place them, and
// the scenes swap a part's picture in place: every choice of one part must keep its size, or
// the part would no longer meet the others.
TEST(CakeFilesTest, EveryChoiceOfAPartHasThePartsSize) {
  // Each pair is the text before and after the choice number. "cakeDeco/candle/" with ".png" gives
  // "cakeDeco/candle/1.png", while an end of "/2.png" picks the second layer inside the numbered
  // folder.
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"cakeDeco/stand/", ".png"},
      {"cakeDeco/candle/", ".png"},
      {"cakeDeco/cream cover cake ani 1/cream colour/", "/1.png"},
      {"cakeDeco/cream cover cake ani 1/cream colour/", "/2.png"},
      {"cakeDeco/cream cover cake ani 2nd flor/cream colour/", "/1.png"},
      {"cakeDeco/cream cover cake ani 2nd flor/cream colour/", "/2.png"},
      {"packing/colour box/", ".png"},
      {"packing/card/", ".png"},
      {"packing/ribon/", ".png"},
  };
  for (const auto& [stem, end] : parts) {
    const std::pair<int, int> first = pngSize(stem + "1" + end);
    // A missing picture has size (0, 0), and six missing ones would equal each other. Asking for a
    // real width in the first makes such a set fail.
    EXPECT_GT(first.first, 0) << stem;
    for (int n = 2; n <= 6; ++n)
      EXPECT_EQ(pngSize(stem + std::to_string(n) + end), first) << stem << n << end;
  }
  // These two pictures lie outside the numbers 1 to 6, so they are compared on their own. Choice 1
  // can stand for its whole set, since the loop above has compared the other five with it.
  EXPECT_EQ(pngSize("cakeDeco/candle/0.png"), pngSize("cakeDeco/candle/1.png"));
  EXPECT_EQ(pngSize("cakeDeco/cake-stand.png"), pngSize("cakeDeco/stand/1.png"));
  // Frames 1 to 4 are held to the size of frame 0. That the files exist is left to the test of
  // names, which lists all five.
  for (int frame = 1; frame < 5; ++frame)
    EXPECT_EQ(pngSize("packing/box parts/Anim/" + number(frame)),
              pngSize("packing/box parts/Anim/0.png"));
}

// The board's slots are 88 points; its items must fit inside them.
TEST(CakeFilesTest, BoardItemsFitTheBoardsSlots) {
  for (const char* folder :
       {"cakeDeco/stand/grid/", "cakeDeco/candle/grid/",
        "cakeDeco/cream cover cake ani 1/griditems/",
        "cakeDeco/cream cover cake ani 2nd flor/griditems/", "packing/colour box/grid/",
        "packing/card/grid/", "packing/ribon/grid/"})
    for (int n = 1; n <= 6; ++n) {
      const auto [width, height] = pngSize(folder + number(n));
      // Without this a missing picture would pass, because its (0, 0) is within both limits below.
      // A side of exactly 88 still fits.
      EXPECT_GT(width, 0) << folder << n;
      EXPECT_LE(width, 88) << folder << n;
      EXPECT_LE(height, 88) << folder << n;
    }
}

}  // namespace
