/*
 * Checks the files of the batter, chocolate and baking steps in two ways. The first test joins a
 * written list with numbered families of names and looks each one up in a DataCatalogue. The
 * second reads sizes from PNG headers and checks that pictures within a group are equally large
 * and that slot and board pictures stay under a limit. A failed lookup turns into size zero there,
 * so the second test also notices missing pictures, including some animation frames that the first
 * list leaves out.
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

// Returned by value, so each test holds a catalogue of its own.
DataCatalogue gameData() {
  return DataCatalogue(GAME_DATA_DIR, {std::begin(GameApplication::kSearchPaths),
                                       std::end(GameApplication::kSearchPaths)});
}

// "prefix0.png" .. "prefix<last>.png" for a numbered family of files.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i) + ".png");
  return names;
}

// more must be another vector than to, since inserting a vector's own range into itself is not
// allowed. A braced list works too, as it becomes a temporary vector for the call.
void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Signed, so the fields compare directly with the plain int limits below; the PNG standard keeps
// sizes under 2^31, so they fit. Zero means the file could not be read.
struct PngSize {
  int width = 0, height = 0;
  bool operator==(const PngSize&) const = default;
};

// The size from the PNG's header chunk, which always comes first.
PngSize pngSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  // Also taken for an empty path, which is what a failed lookup passes in, and for a file under 24
  // bytes.
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  // Joins four bytes, high byte first: 00 00 00 54 gives 84. The shifts are done unsigned and only
  // the result is turned into an int.
  auto number = [&header](int at) {
    return int(std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | header[at + 3]);
  };
  // The signature, chunk length and chunk type fill the first 16 bytes, so the width starts at 16
  // and the height at 20.
  return {number(16), number(20)};
}

TEST(KitchenFilesTest, EveryFileTheBatterChocolateAndBakingStepsNameIsInData) {
  // Only some frames of "Chocolate cutting ani" and "choclateBakingAnim" are written here. The
  // size test below runs through 1 to 9 and 0 to 3 of them, and a missing frame fails there.
  std::vector<std::string> names = {
      "cakeMix/mixing-bowl.png", "cakeMix/bowl-frlour-5.png", "cakeMix/egg.png",
      "cakeMix/in bowl items/water.png", "cakeMix/flour-bag.png", "cakeMix/salt.png",
      "cakeMix/creck-egg.png", "cakeMix/jug.png", "cakeMix/blender-machine.png",
      "cakeMix/bg-p-1.png", "cakeMix/bg-p-2.png", "cakeMix/btn-stand.png",
      "Effects/flourPartical.plist", "Effects/jugWater.plist", "completionBook6.csb",
      "sounds/cakeMix/speaking/start.mp3", "sounds/cakeMix/speaking/floor.mp3",
      "sounds/cakeMix/speaking/suger.mp3", "sounds/cakeMix/speaking/egg.mp3",
      "sounds/cakeMix/speaking/fruits.mp3", "sounds/cakeMix/speaking/water.mp3",
      "sounds/cakeMix/speaking/mix-carefully.mp3", "sounds/cakeMix/floor-pouring.mp3",
      "sounds/cakeMix/suger-pouring.mp3", "sounds/cakeMix/egg-crack.mp3",
      "sounds/cakeMix/fruit-assence.mp3", "sounds/cakeMix/water-drop.mp3",
      "sounds/cakeMix/grander.mp3", "sounds/lastPopups/1.mp3",
      // The chocolate step.
      "mixing/bowl.png", "mixing/stove.png", "mixing/stove-on-off-btn.png", "mixing/fripan.png",
      "mixing/choclateBakingAnim/3.png", "mixing/Chocolate-after-cutting-in-.png",
      "mixing/cutting-borad.png", "mixing/Chocolate cutting ani/1.png",
      "mixing/Chocolate cutting ani/2.png", "mixing/Chocolate cutting ani/4.png",
      "mixing/Chocolate cutting ani/9.png", "mixing/Chocolate cutting ani/10.png",
      "mixing/knife.png", "mixing/spon-2.png", "mixing/board/bg.png", "Effects/flame.plist",
      "Effects/choclatePieces.plist", "sounds/mix/speaking/start.mp3",
      "sounds/mix/speaking/tray.mp3", "sounds/mix/speaking/pick-choclate.mp3",
      "sounds/mix/speaking/cut-it.mp3", "sounds/mix/speaking/stove.mp3",
      "sounds/mix/speaking/water.mp3", "sounds/mix/speaking/when-mixing.mp3",
      "sounds/mix/speaking/add-chocolate-on-stove.mp3", "sounds/mix/pick-item.mp3",
      "sounds/mix/knife-sound.mp3", "sounds/mix/stove.mp3", "sounds/mix/water-drop.mp3",
      "sounds/mix/string.mp3", "sounds/lastPopups/2.mp3", "sounds/packing/2.mp3",
      // The baking step.
      "bake/sticker-btn.png", "bake/maicrowavw.png", "bake/maicrowavw-btn.png",
      "bake/maicrowavw-on-light.png", "bake/maicrowavw-glass-door.png", "bake/0.png",
      "bake/bowl-cake.png", "bake/befor-baking on table.png", "bake/after--bakingon table.png",
      "bake/baking bowl/6.png", "bake/stand 2.png", "bake/board/bg.png", "completionBook.csb",
      "bake/speaking/start.mp3", "sounds/bake/speaking/nice-colour.mp3",
      "sounds/bake/speaking/stickers.mp3", "sounds/bake/speaking/drop-liquid.mp3",
      "sounds/bake/speaking/put-in-oven.mp3", "sounds/bake/applying-items.mp3",
      "sounds/bake/pouring-liquid.mp3", "sounds/bake/oven-sound.mp3", "sounds/bake/at-last.mp3",
      "sounds/lastPopups/3.mp3", "sounds/packing/0.mp3", "sounds/packing/1.mp3",
      "sounds/packing/3.mp3", "sounds/packing/4.mp3"};
  // The ranges differ from family to family: some start at 0 and some at 1, so a new picture means
  // moving the right end of its own range.
  append(names, numbered("cakeMix/buttons/", 0, 5));
  append(names, numbered("cakeMix/fruit/", 1, 3));
  append(names, numbered("cakeMix/fruit/fruit in bowl/", 1, 3));
  append(names, numbered("cakeMix/in bowl items/", 0, 3));
  append(names, numbered("mixing/buttons/", 0, 5));
  append(names, numbered("bake/buttons/", 0, 1));
  append(names, numbered("bake/bowl drop past in  fram ani/", 0, 6));
  append(names, numbered("bake/baking bowl/f", 1, 6));
  append(names, numbered("bake/baking bowl/grid/", 1, 6));
  append(names, numbered("bake/sticker/", 1, 6));
  append(names, numbered("bake/sticker/grid/", 1, 6));
  const DataCatalogue catalogue = gameData();
  // Collects every failed lookup, so one run shows the full list.
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (catalogue.find(name).empty()) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// The scenes swap pictures on one sprite (a texture change keeps the anchor, an animation
// plays frames in place) or lay them over one another at one point, so each group must be
// drawn in one box; and what goes on the board or in a slot must fit there.
TEST(KitchenFilesTest, PicturesThatReplaceOrCoverEachOtherShareOneSize) {
  const std::vector<std::vector<std::string>> groups = {
      numbered("cakeMix/in bowl items/", 0, 3),
      numbered("mixing/Chocolate cutting ani/", 1, 9),
      numbered("mixing/choclateBakingAnim/", 0, 3),
      numbered("bake/bowl drop past in  fram ani/", 0, 6),
      [] {
        // The lambda is called on the spot, because this group mixes a numbered family with four
        // loose names: f1 to f6 plus these make ten pictures of one size.
        std::vector<std::string> mould = numbered("bake/baking bowl/f", 1, 6);
        append(mould, {"bake/baking bowl/6.png", "bake/bowl-cake.png",
                       "bake/befor-baking on table.png", "bake/after--bakingon table.png"});
        return mould;
      }(),
      numbered("bake/sticker/", 1, 6),
      {"cakeMix/bg-p-1.png", "cakeMix/bg-p-2.png"},
  };
  const DataCatalogue catalogue = gameData();
  for (const auto& group : groups) {
    // The first picture sets the size for its group, so a failure on another name may just as well
    // mean that the first one is the odd one out; the message therefore names both.
    const PngSize first = pngSize(catalogue.find(group.front()).string());
    // Without this, a group whose files are all missing would compare {0, 0} with {0, 0} and pass.
    EXPECT_GT(first.width, 0) << group.front();
    for (const std::string& name : group)
      EXPECT_EQ(pngSize(catalogue.find(name).string()), first)
          << name << " beside " << group.front();
  }
  // Each family goes with the largest width and height allowed for it, in pixels and inclusive: at
  // 84 a picture of 84x84 passes and one of 85x20 fails.
  const std::pair<std::vector<std::string>, int> fits[] = {
      {numbered("bake/baking bowl/grid/", 1, 6), 84}, {numbered("bake/sticker/grid/", 1, 6), 84},
      {numbered("cakeMix/buttons/", 0, 5), 100},      {numbered("mixing/buttons/", 0, 5), 100},
      {numbered("bake/buttons/", 0, 1), 100},
  };
  for (const auto& [names, most] : fits)
    for (const std::string& name : names) {
      const PngSize size = pngSize(catalogue.find(name).string());
      // The width must be above zero because a missing picture, read as 0x0, would meet both upper
      // limits.
      EXPECT_TRUE(size.width > 0 && size.width <= most && size.height <= most) << name;
    }
}

}  // namespace
