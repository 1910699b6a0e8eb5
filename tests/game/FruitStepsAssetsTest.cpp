/*
 * Checks the data files of two game steps on disk, without showing a scene. Names are looked up
 * through a DataCatalogue built on the game data folder, and one test gathers those that resolve
 * to nothing. The other two tests read picture sizes straight from the PNG headers, to compare
 * pictures that take one another's place and to hold slot pictures under a limit. An unreadable
 * file counts as size zero, so both size tests also demand a width above zero.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "game/assets/DataCatalogue.h"

namespace {

// Zero in both fields stands for a size that could not be read. The defaulted comparison covers
// both fields, so 40x60 and 60x40 differ.
struct PixelSize {
  std::uint32_t width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A PNG's size, from its header chunk; zero when the file is no PNG.
PixelSize pngSize(const std::filesystem::path& file) {
  // Text mode may translate line-end bytes on some platforms, which would shift the fields read
  // below.
  std::ifstream in(file, std::ios::binary);
  // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
  // width at 16 to 19 and the height at 20 to 23.
  std::array<unsigned char, 24> head{};
  // A file shorter than 24 bytes fails here just like one that does not open, and so does the
  // empty path of a failed lookup; all of them give {0, 0}.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
  // PNG stores its numbers with the high byte first: the bytes 00 00 01 2C give 1 << 8 | 44 = 300.
  // Four bytes are read from at, so it may be 20 at most.
  auto word = [&](int at) {
    return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
           std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
  };
  return {word(16), word(20)};
}

// GoogleTest builds a new fixture object for each test, so the tests share no catalogue and can
// run in any order.
class FruitStepsFilesTest : public ::testing::Test {
 protected:
  // The application's own list of search paths is used, so names here are written relative to
  // those folders.
  const DataCatalogue catalogue{
      GAME_DATA_DIR,
      {std::begin(GameApplication::kSearchPaths), std::end(GameApplication::kSearchPaths)}};

  PixelSize sizeOf(const std::string& name) const { return pngSize(catalogue.find(name)); }
};

// Both ends are included: 0 to 4 gives five names. A last below first gives an empty list, which
// must not become a size group, because the group's front() is read.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i) + ".png");
  return names;
}

TEST_F(FruitStepsFilesTest, EveryFileTheTwoStepsNameIsInData) {
  // The spelling is part of the lookup, so a name such as "cuting.mp3" can only change together
  // with its file.
  std::vector<std::string> names = {
      "strawberry/stand.png",
      "strawberry/cream-bowl.png",
      "strawberry/strawberry-bowl-on-table.png",
      "strawberry/strawberry--cut.png",
      "strawberry/strawberry-bowl-on-table-1.png",
      "strawberry/strawberry-bowl-on-table-2.png",
      "strawberry/strawberry-bowl-on-table-3.png",
      "strawberry/strawberry-part-2.png",
      "strawberry/strawberry-part-4.png",
      "strawberry/blender-machine-1.png",
      "strawberry/board/bg.png",
      "bananaPineApple/btn-stand.png",
      "bananaPineApple/board/bg.png",
      "bananaPineApple/change 2/cake-look.png",
      "bananaPineApple/change 2/bananan.png",
      "bananaPineApple/change 2/pineapple.png",
      "bananaPineApple/change 2/lower-layer-stb.png",
      "bananaPineApple/change 2/empty-bowl.png",
      "bananaPineApple/change 2/banana-in-empty-bowl.png",
      "bananaPineApple/change 2/stb-in-empty-bowl.png",
      "bananaPineApple/change 2/pineapple-in-empty-bowl.png",
      "bananaPineApple/banana/1.png",
      "bananaPineApple/banana/2.png",
      "bananaPineApple/banana/slice-1.png",
      "bananaPineApple/banana/slice-2.png",
      "bananaPineApple/pineapple/1.png",
      "bananaPineApple/pineapple/2.png",
      "bananaPineApple/pineapple/slice-1.png",
      "bananaPineApple/pineapple/slice-2.png",
      "cakeMix/bg-p-1.png",
      "cakeMix/bg-p-2.png",
      "cakeMix/buttons/5.png",
      "Effects/choclatePieces.plist",
      "sounds/cakeMix/grander.mp3",
      "sounds/cakeMix/speaking/mix-carefully.mp3",
      "mixing/cutting-borad.png",
      "mixing/knife.png",
      "mixing/buttons/0.png",
      "mixing/buttons/2.png",
      "cleaning/bg-back-part.png",
      "scenes/hand.png",
      "completionBook.csb",
      "levelUp.csb",
      "Skeleton1.csb",
      "particles/explosion.plist",
      "particles/littleExp.plist",
      "sounds/strawberry/speaking/start.mp3",
      "sounds/strawberry/speaking/tray.mp3",
      "sounds/strawberry/speaking/when-pick-strawbery.mp3",
      "sounds/strawberry/speaking/cuting.mp3",
      "sounds/strawberry/speaking/apply-banana.mp3",
      "sounds/strawberry/applying-every-thing.mp3",
      "sounds/strawberry/knife-sound.mp3",
      "sounds/strawberry/at-last.mp3",
      "sounds/bananaPineApple/speaking/start.mp3",
      "sounds/bananaPineApple/speaking/cut-banana.mp3",
      "sounds/bananaPineApple/speaking/pineapple-cutting.mp3",
      "sounds/bananaPineApple/speaking/apply-pineapple.mp3",
      "sounds/bananaPineApple/speaking/apply-banana.mp3",
      "sounds/bananaPineApple/applying-every-thing.mp3",
      "sounds/bananaPineApple/selection-things.mp3",
      "sounds/bananaPineApple/knife-sound.mp3",
      "sounds/packing/1.mp3",
      "sounds/packing/2.mp3",
      "sounds/packing/5.mp3",
      "sounds/packing/6.mp3",
      "sounds/lastPopups/4.mp3",
      "sounds/sel_2.mp3",
      "sounds/tick-sound.mp3",
      "sounds/apply-on-completion-popup.mp3",
      "sounds/completion.mp3",
      "sounds/completionBook.mp3",
      "sounds/congratulation2.mp3",
  };
  for (const char* step : {"strawberry/buttons/", "bananaPineApple/buttons/"})
    for (const std::string& name : numbered(step, 0, 4)) names.push_back(name);
  for (const std::string& name : numbered("strawberry/mixingAnim/", 0, 5)) names.push_back(name);
  // Missing names are gathered first, so that one run reports them all instead of one at a time.
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (catalogue.find(name).empty()) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The scenes swap these pictures in one place (a texture change, an animation frame, one
// bowl piece after another), so a picture of another size would jump.
TEST_F(FruitStepsFilesTest, PicturesSwappedInOnePlaceShareTheirSize) {
  // A group may cross folders, and equal numbers are not the rule: button 4 of the strawberry
  // folder is paired with button 5 of cakeMix.
  const std::vector<std::vector<std::string>> groups = {
      numbered("strawberry/mixingAnim/", 0, 5),
      {"bananaPineApple/banana/1.png", "bananaPineApple/banana/2.png"},
      {"bananaPineApple/pineapple/1.png", "bananaPineApple/pineapple/2.png"},
      {"bananaPineApple/change 2/stb-in-empty-bowl.png",
       "bananaPineApple/change 2/banana-in-empty-bowl.png",
       "bananaPineApple/change 2/pineapple-in-empty-bowl.png"},
      {"strawberry/strawberry-bowl-on-table-1.png", "strawberry/strawberry-bowl-on-table-2.png",
       "strawberry/strawberry-bowl-on-table-3.png"},
      {"strawberry/buttons/0.png", "mixing/buttons/0.png", "bananaPineApple/buttons/0.png"},
      {"strawberry/buttons/2.png", "mixing/buttons/2.png", "bananaPineApple/buttons/2.png"},
      {"strawberry/buttons/4.png", "cakeMix/buttons/5.png"},
  };
  for (const auto& group : groups) {
    const PixelSize first = sizeOf(group.front());
    // If a whole group were missing, every size would be {0, 0} and the comparisons below would
    // pass; this line makes that case fail.
    EXPECT_GT(first.width, 0u) << group.front();
    for (const std::string& name : group) EXPECT_EQ(sizeOf(name), first) << name;
  }
}

// Slot pictures stand on the stands' plates and must not reach the next slot.
TEST_F(FruitStepsFilesTest, ToolSlotPicturesFitTheirPlates) {
  for (const char* step : {"strawberry/buttons/", "bananaPineApple/buttons/"}) {
    for (const std::string& name : numbered(step, 0, 4)) {
      const PixelSize size = sizeOf(name);
      // A missing picture has size 0x0 and would pass both upper limits, so only this line catches
      // it.
      EXPECT_GT(size.width, 0u) << name;
      EXPECT_LE(size.width, 104u) << name;
      EXPECT_LE(size.height, 104u) << name;
    }
  }
}

}  // namespace
