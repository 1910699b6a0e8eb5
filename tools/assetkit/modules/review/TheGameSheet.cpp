/*
 * Puts the review screens on one contact sheet, eight to a row, each with its number and name
 * below. order.txt decides both the order and which pictures are read, so the screens must be
 * taken before this runs. An empty list stops the sheet, while a single unreadable screen only
 * leaves its cell blank.
 */
#include <fstream>
#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {

constexpr int kColumns = 8;
constexpr int kShotWidth = 160;
constexpr int kShotHeight = 240;
constexpr int kGap = 12;
constexpr int kLabel = 26;
constexpr int kTitle = 64;

// The review screens in the order the game shows them, as the screens run listed them.
std::vector<std::string> shotsInOrder(const std::filesystem::path& list) {
  std::vector<std::string> names;
  std::ifstream in(list);
  // A file that cannot be opened reads as no lines, so it ends in the same error as an empty list.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

// One sheet of the whole game, a screen after another, from docs/art/screens.
void writeTheGameSheet(AssetOutput& output) {
  const std::filesystem::path screens = output.artDir() / "screens";
  const std::vector<std::string> names = shotsInOrder(screens / "order.txt");
  if (names.empty()) {
    output.reportError("no screens listed in " + (screens / "order.txt").string() +
                       ": take them with tests/scenarios/review-screens.sh first");
    return;
  }
  // Rounds up so that a part-filled row counts: 17 screens give (17 + 7) / 8 = 3 rows.
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  const int cellWidth = kShotWidth + kGap, cellHeight = kShotHeight + kLabel + kGap;
  // The extra gap closes the right side, since each cell carries only one gap: 8 * 172 + 12 = 1388
  // wide.
  Canvas sheet(kColumns * cellWidth + kGap, kTitle + rows * cellHeight);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  lettering::drawCentred(cr, "Party Cake, from the launch to the photo", sheet.width() / 2.0,
                         kTitle / 2.0, {.size = 30, .rimWidth = 3});
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Screen 10 has i = 9, so column 1 and row 1, at x = 12 + 172 = 184 and y = 64 + 278 = 342.
    const double x = kGap + (i % kColumns) * cellWidth;
    const double y = kTitle + (i / kColumns) * cellHeight;
    const Canvas shot = Canvas::fromPngFile(screens / (names[i] + ".png"));
    if (!shot.isValid()) {
      output.reportError("the review screen " + names[i] + ".png is missing or unreadable");
      continue;
    }
    // Only the width sets the scale, so a shot must be 2:3 to fill its 160 x 240 place exactly;
    // 640 x 960 is painted at 0.25.
    sheet.paintCanvas(shot, x, y, double(kShotWidth) / shot.width());
    const std::string caption = std::to_string(i + 1) + ". " + names[i];
    lettering::Style label{
        .size = 13, .top = Rgb{0.1, 0.1, 0.1}, .bottom = Rgb{0.1, 0.1, 0.1}, .rimWidth = 0};
    // Shrinks a long caption in half-point steps until it fits 170 wide, but stops at size 8 even
    // if it is still wider.
    while (label.size > 8 && lettering::inkWidth(cr, caption, label.size) > kShotWidth + kGap - 2)
      label.size -= 0.5;
    lettering::drawCentred(cr, caption, x + kShotWidth / 2.0, y + kShotHeight + kLabel / 2.0,
                           label);
  }
  output.writeArt("the-game.png", sheet);
}

const ModuleRegistration kRegistration("the-game", writeTheGameSheet, AssetModule::Stage::review);

}  // namespace
