#include <algorithm>
#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cleaning/Wardrobe.h"
#include "modules/roomDeco/PlateBoard.h"
#include "modules/roomDeco/RoomChoices.h"
#include "modules/roomDeco/RoomLayout.h"
#include "modules/steps/ToolbarPieces.h"

namespace {
using room::kBoardItem;

constexpr double kLine = 4.5;
constexpr double kBoardLine = 3;

struct Kind {
  const char* folder;
  const char* boardFolder;
  wardrobe::Design applied;
  double width, height;
  wardrobe::Design board;
  // The part of the board design that fills the item: its whole box, or its top for the tall
  // balloons, whose strings run off the bottom.
  double boardWidth, boardHeight;
  // What the list's button shows, in a box of the board item's size.
  wardrobe::Design button;
};

const Kind kKinds[] = {
    {"scenes/roomDeco/bg/", "wall grid/", room::wall, room::kWallWidth, room::kWallHeight,
     room::wallSwatch, 140, 140, room::paintRoller},
    {"scenes/roomDeco/table/", "table grid/", room::table, room::kTableWidth, room::kTableHeight,
     room::tableItem, room::kTableWidth, 400, room::tableItem},
    {"scenes/roomDeco/ballons/", "grid ballon/", room::balloons, room::kBalloonsWidth,
     room::kBalloonsHeight, room::balloons, room::kBalloonsWidth, 260, room::balloons},
    {"scenes/roomDeco/flag/", "grid flag/", room::garland, room::kGarlandWidth,
     room::kGarlandHeight, room::garlandPiece, room::kGarlandPieceWidth, room::kGarlandHeight,
     room::garlandPiece},
};

Canvas boardItem(const Kind& kind, int n) {
  const double scale = kBoardItem / std::max(kind.boardWidth, kind.boardHeight);
  return wardrobe::render(kind.board, n, kind.boardWidth, kind.boardHeight, kBoardItem, kBoardItem,
                          scale, kBoardLine);
}

Canvas applied(const Kind& kind, int n) {
  return wardrobe::render(kind.applied, n, kind.width, kind.height, int(kind.width),
                          int(kind.height), 1, kLine);
}

// The list buttons: candy discs with the first choice of their kind on them.
Canvas listButton(const Kind& kind, Rgb colour) {
  const double scale = 56 / std::max(kind.boardWidth, kind.boardHeight);
  return toolbar::disc(colour, wardrobe::render(kind.button, 1, kind.boardWidth, kind.boardHeight,
                                                60, 60, scale, 2.5));
}

// The panel behind the list buttons at (74, 584): plates under the buttons at (66, 742),
// (64, 630), (68, 512) and (64, 406).
Canvas listPanel() {
  constexpr int kWidth = 124, kHeight = 490;
  auto local = [](double x, double y) {
    return shape::Point{x - 74 + kWidth / 2.0, kHeight / 2.0 - (y - 584)};
  };
  return party::plateBoard(kWidth, kHeight,
                           {local(66, 742), local(64, 630), local(68, 512), local(64, 406)});
}

void writeRoomChoices(AssetOutput& output) {
  const Rgb buttonColours[] = {palette::kSky, palette::kMint, palette::kTangerine, palette::kGrape};
  for (int k = 0; k < 4; ++k) {
    const Kind& kind = kKinds[k];
    for (int n = 1; n <= room::kChoices; ++n) {
      const std::string file = std::to_string(n) + ".png";
      output.writePng(kind.folder + file, applied(kind, n));
      output.writePng(std::string(kind.folder) + kind.boardFolder + file, boardItem(kind, n));
    }
    output.writePng("scenes/roomDeco/buttons/" + std::to_string(k) + ".png",
                    listButton(kind, buttonColours[k]));
  }
  output.writePng("scenes/roomDeco/table-1.png", applied(kKinds[1], 0));
  output.writePng("scenes/roomDeco/grid.png", listPanel());
}

const ModuleRegistration kRegistration("room-deco-choices", writeRoomChoices);
}  // namespace
