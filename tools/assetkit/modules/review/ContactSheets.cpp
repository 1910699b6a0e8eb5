/*
 * Draws overview sheets of the PNG images below the data folder. writeContactSheets() first
 * gathers the files by folder, then lays each folder out as a grid under a title, with drawCell()
 * placing one picture, its name and its size by index. A folder that holds only subfolders gets no
 * sheet.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
namespace fs = std::filesystem;

constexpr int kColumns = 6;
constexpr int kCell = 200;
constexpr int kPicture = 170;
// Added to kCell for the row height of 240. The second caption line sits 214 below the cell's top,
// so it still fits.
constexpr int kLabel = 40;
constexpr int kTitle = 56;

// Grey squares behind each picture, so that white particle textures and transparent parts
// both show.
void checkerboard(cairo_t* cr, double x, double y, double size) {
  // A picture area of 170 takes 17 squares each way, with no part square left over.
  const double square = 10;
  for (int row = 0; row * square < size; ++row) {
    for (int column = 0; column * square < size; ++column) {
      const double shade = (row + column) % 2 ? 0.6 : 0.7;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x + column * square, y + row * square, square, square);
      cairo_fill(cr);
    }
  }
}

void drawCell(Canvas& sheet, const fs::path& file, const std::string& name, int index) {
  cairo_t* cr = sheet.cr();
  // Index 8 is column 2 of row 1, so its cell starts at x = 400 and y = 56 + 240 = 296.
  const double x = (index % kColumns) * kCell, y = kTitle + (index / kColumns) * (kCell + kLabel);
  const double pictureX = x + (kCell - kPicture) / 2.0, pictureY = y + 12;
  checkerboard(cr, pictureX, pictureY, kPicture);
  const Canvas image = Canvas::fromPngFile(file);
  if (image.isValid()) {
    // Shrinks large pictures but leaves small ones at their own size. One of 340 by 100 is drawn
    // at 0.5, as 170 by 50, with 60 free above and below.
    const double scale = std::min(1.0, double(kPicture) / std::max(image.width(), image.height()));
    sheet.paintCanvas(image, pictureX + (kPicture - image.width() * scale) / 2,
                      pictureY + (kPicture - image.height() * scale) / 2, scale);
  }
  const std::string size = std::to_string(image.width()) + " x " + std::to_string(image.height());
  const lettering::Style small{
      .size = 12, .top = Rgb{0.1, 0.1, 0.1}, .bottom = Rgb{0.1, 0.1, 0.1}, .rimWidth = 0};
  // Long names keep their end, which tells frames and variants apart.
  std::string label = name;
  // Drops one more leading character per pass until the label fits in 192, and stops while at
  // least four characters of the name remain.
  std::size_t cut = 0;
  while (cut + 4 < name.size() && lettering::inkWidth(cr, label, small.size) > kCell - 8)
    label = "..." + name.substr(++cut);
  lettering::drawCentred(cr, label, x + kCell / 2.0, pictureY + kPicture + 14, small);
  lettering::drawCentred(cr, image.isValid() ? size : "unreadable", x + kCell / 2.0,
                         pictureY + kPicture + 32, small);
}

// One sheet per folder of data/ that holds images, named after the folder's path.
void writeContactSheets(AssetOutput& output) {
  // The map keeps folders in path order.
  std::map<fs::path, std::vector<fs::path>> folders;
  std::error_code error;
  // With an error code the walk ends at the first failure instead of throwing, and the folders
  // gathered so far are still drawn.
  for (fs::recursive_directory_iterator it(output.dataDir(), error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".png")
      folders[it->path().parent_path()].push_back(it->path());
  }
  for (auto& [folder, files] : folders) {
    // Directory iteration has no fixed order, so sorting keeps the cells in the same places from
    // run to run.
    std::sort(files.begin(), files.end());
    const std::string relative = fs::relative(folder, output.dataDir()).generic_string();
    // Rounds up: 13 files give (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCell, kTitle + rows * (kCell + kLabel));
    cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
    cairo_paint(sheet.cr());
    lettering::drawCentred(sheet.cr(), "data/" + relative, sheet.width() / 2.0, kTitle / 2.0,
                           {.size = 26, .rimWidth = 3});
    for (std::size_t i = 0; i < files.size(); ++i)
      drawCell(sheet, files[i], files[i].filename().string(), static_cast<int>(i));
    // The path is flattened into one file name, so "cakeDeco/cream cover" becomes
    // "cakeDeco_cream-cover.png". The data folder itself is "." relative to itself and needs a
    // name of its own.
    std::string flat = relative == "." ? "data" : relative;
    std::replace(flat.begin(), flat.end(), '/', '_');
    std::replace(flat.begin(), flat.end(), ' ', '-');
    output.writeArt(flat + ".png", sheet);
  }
}

const ModuleRegistration kRegistration("contact-sheets", writeContactSheets,
                                       AssetModule::Stage::review);
}  // namespace
