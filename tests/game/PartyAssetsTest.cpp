/*
 * Checks the files of the party scenes. One test looks up fixed and numbered names in a
 * DataCatalogue and reports the ones not found. The other reads the applied and board pictures of
 * the four room lists as raw bytes, which serve both to tell the six choices apart and, for the
 * board pictures, to read the size from the PNG header. Both tests draw on kRoomLists, so a list
 * added there is covered by each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "game/assets/DataCatalogue.h"

namespace {

// The search paths come from the application itself, so a change to its list reaches these tests
// too.
DataCatalogue catalogue() {
  return DataCatalogue(GAME_DATA_DIR, {std::begin(GameApplication::kSearchPaths),
                                       std::end(GameApplication::kSearchPaths)});
}

std::string numbered(const std::string& folder, int n) {
  return folder + std::to_string(n) + ".png";
}

// Reads the file unformatted, so no byte is skipped as white space. A file that does not open
// gives an empty string rather than an error.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& bytes) {
  // at() throws when the content is too short, so bytes must hold at least 24 bytes; callers check
  // first that the file was found.
  auto at = [&bytes](std::size_t offset) {
    int value = 0;
    // Each round moves the value up one byte and adds the next: 00 00 00 58 ends as 88. The cast
    // matters where char is signed, since a byte such as 0x90 would otherwise be negative and set
    // all the higher bits.
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    return value;
  };
  return {at(16), at(20)};
}

// The four lists of the party room: the applied pictures and the board items of choices 1..6.
const std::pair<const char*, const char*> kRoomLists[] = {
    {"roomDeco/bg/", "roomDeco/bg/wall grid/"},
    {"roomDeco/table/", "roomDeco/table/table grid/"},
    {"roomDeco/ballons/", "roomDeco/ballons/grid ballon/"},
    {"roomDeco/flag/", "roomDeco/flag/grid flag/"},
};

// The cake's parts and the box's inside come from the cake's own steps and are not listed here;
// the box's opening frames are the party's.
TEST(PartyFilesTest, EveryFileThePartyScenesNameIsInData) {
  std::vector<std::string> names = {
      "roomDeco/back-ground-back-part.png",
      "roomDeco/back-ground.png",
      "roomDeco/table-1.png",
      "roomDeco/grid.png",
      "Skeleton.csb",
      "Skeleton1.csb",
      "completionBook4.csb",
      "levelUp.csb",
      "Effects/dressExp.plist",
      "particles/explosion.plist",
      "particles/littleExp.plist",
      "eat/grid.png",
      "eat/tap--to-eat-btn.png",
      "eat/eatingItems/0.png",
      "eat/eatingItems/1.png",
      "eat/eatingItems/spoon-1.png",
      "eat/eatingItems/spoon-2.png",
      "frame.png",
      "home.png",
      "next.png",
      "soundOn.png",
      "soundOff.png",
      "save1.png",
      "replay.png",
      "black.png",
      "scenes/hand.png",
      "sounds/roomDeco/speaking/wall-colour.mp3",
      "sounds/roomDeco/speaking/table-cover.mp3",
      "sounds/roomDeco/speaking/baloons.mp3",
      "sounds/roomDeco/speaking/back-wall-sticker.mp3",
      "sounds/roomDeco/applying-every-thing.mp3",
      "sounds/roomDeco/at-last.mp3",
      "sounds/eat/side-orders/apply-on-every-thing.mp3",
      "sounds/eat/side-orders/speaking/side-orders (1).mp3",
      "sounds/eat/side-orders/speaking/side-orders (2).mp3",
      "sounds/eat/side-orders/speaking/side-orders (3).mp3",
      "sounds/eat/side-orders/at-last.mp3",
      "sounds/lastPopups/6.mp3",
      "sounds/lastPopups/9.mp3",
      "sounds/packing/0.mp3",
      "sounds/packing/2.mp3",
      "sounds/packing/4.mp3",
      "sounds/packing/5.mp3",
      "sounds/packing/6.mp3",
      "sounds/sel_2.mp3",
      "sounds/selection.mp3",
      "sounds/tick-sound.mp3",
      "sounds/camera.mp3",
      "sounds/congratulation2.mp3",
      "sounds/completion.mp3",
      "sounds/apply-on-completion-popup.mp3",
      "sounds/_bg.mp3",
  };
  for (int i = 0; i < 4; ++i) {
    names.push_back(numbered("roomDeco/buttons/", i));
    names.push_back(numbered("roomDeco/bird/", i));
  }
  for (int frame = 0; frame < 5; ++frame) names.push_back(numbered("eat/box parts/anim/", frame));
  // Four lists with six choices and two pictures each add 48 names.
  for (int n = 1; n <= 6; ++n)
    for (const auto& [applied, board] : kRoomLists) {
      names.push_back(numbered(applied, n));
      names.push_back(numbered(board, n));
    }
  // The two ranges differ on purpose of the loops: 0 to 5 in the folder itself, but 0 to 6 in its
  // grid folder.
  for (int k = 0; k < 6; ++k) names.push_back(numbered("eat/side oder/", k));
  for (int i = 0; i < 7; ++i) names.push_back(numbered("eat/side oder/grid/", i));
  const DataCatalogue data = catalogue();
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (data.find(name).empty()) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// A child tells the choices apart by sight: no two of a list may be the same picture, and the
// board items fit the board's 88-point slots.
TEST(PartyFilesTest, TheSixChoicesOfEachListDifferAndFitTheBoard) {
  const DataCatalogue data = catalogue();
  for (const auto& [applied, board] : kRoomLists) {
    // New sets for each list, so pictures are only compared within one list, and applied pictures
    // never with board pictures.
    std::set<std::string> appliedPictures, boardPictures;
    for (int n = 1; n <= 6; ++n) {
      const std::filesystem::path appliedFile = data.find(numbered(applied, n));
      const std::filesystem::path boardFile = data.find(numbered(board, n));
      // Stops before reading: two missing files would both read as empty and look like duplicates,
      // and pngSize would throw on an empty string.
      ASSERT_FALSE(appliedFile.empty() || boardFile.empty()) << applied << n;
      // A set keeps equal contents once, so if 5.png were a copy of 2.png, five entries would
      // remain and the count of 6 below would fail.
      appliedPictures.insert(readBytes(appliedFile));
      const std::string boardBytes = readBytes(boardFile);
      boardPictures.insert(boardBytes);
      // Only the board pictures are measured; the applied ones have no size limit here.
      const auto [width, height] = pngSize(boardBytes);
      EXPECT_LE(width, 88) << board << n;
      EXPECT_LE(height, 88) << board << n;
    }
    // Checked after the loop, when all six files are in. The message names the list but not the
    // two equal pictures.
    EXPECT_EQ(appliedPictures.size(), 6u) << applied;
    EXPECT_EQ(boardPictures.size(), 6u) << board;
  }
}

}  // namespace
