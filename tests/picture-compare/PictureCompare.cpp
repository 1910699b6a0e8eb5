// Compares a region of one screen capture with a region of another, cell by cell: each region
// is cut into a grid and the mean colours of matching cells must lie within a tolerance. The
// regions may differ in size, so the same art drawn at another scale compares too, and a
// frame's worth of motion or a few particles do not fail it.
//
// picture_compare [--cells N] [--tolerance T] A.png X Y W H B.png X Y W H
// Regions are in pixels, from the top left. Exit 0 when alike, 1 when not, 2 for bad input.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

struct Region {
  engine::Image image;
  double x = 0, y = 0, width = 0, height = 0;
};

using Colour = std::array<double, 3>;

bool readNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

bool readRegion(char** args, Region& region) {
  std::string error;
  if (!engine::decodeImageFile(args[0], region.image, error)) {
    std::fprintf(stderr, "picture_compare: %s: %s\n", args[0], error.c_str());
    return false;
  }
  if (!readNumber(args[1], region.x) || !readNumber(args[2], region.y) ||
      !readNumber(args[3], region.width) || !readNumber(args[4], region.height) ||
      region.width < 1 || region.height < 1 || region.x < 0 || region.y < 0 ||
      region.x + region.width > region.image.width ||
      region.y + region.height > region.image.height) {
    std::fprintf(stderr, "picture_compare: %s: the region %s %s %s %s is not inside its %dx%d\n",
                 args[0], args[1], args[2], args[3], args[4], region.image.width,
                 region.image.height);
    return false;
  }
  return true;
}

// The mean colour of the pixels whose centres lie in cell (column, row) of the region.
Colour cellMean(const Region& region, int cells, int column, int row) {
  const double left = region.x + region.width * column / cells;
  const double right = region.x + region.width * (column + 1) / cells;
  const double top = region.y + region.height * row / cells;
  const double bottom = region.y + region.height * (row + 1) / cells;
  Colour sum{};
  int count = 0;
  for (int y = static_cast<int>(std::ceil(top - 0.5)); y + 0.5 < bottom; ++y) {
    for (int x = static_cast<int>(std::ceil(left - 0.5)); x + 0.5 < right; ++x) {
      const uint32_t pixel = region.image.pixel(x, y);
      for (int channel = 0; channel < 3; ++channel)
        sum[channel] += (pixel >> (24 - 8 * channel)) & 0xff;
      ++count;
    }
  }
  for (double& channel : sum) channel /= std::max(count, 1);
  return sum;
}

int usage() {
  std::fprintf(stderr,
               "usage: picture_compare [--cells N] [--tolerance T] A.png X Y W H B.png X Y W H\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int cells = 8;
  double tolerance = 24;
  int at = 1;
  for (; at + 1 < argc && argv[at][0] == '-' && argv[at][1] == '-'; at += 2) {
    const std::string option = argv[at];
    double value = 0;
    if (!readNumber(argv[at + 1], value)) return usage();
    if (option == "--cells" && value >= 1 && value <= 64)
      cells = static_cast<int>(value);
    else if (option == "--tolerance" && value >= 0)
      tolerance = value;
    else
      return usage();
  }
  if (argc - at != 10) return usage();
  Region first, second;
  if (!readRegion(argv + at, first) || !readRegion(argv + at + 5, second)) return 2;

  double worst = 0;
  int worstColumn = 0, worstRow = 0;
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const Colour a = cellMean(first, cells, column, row);
      const Colour b = cellMean(second, cells, column, row);
      for (int channel = 0; channel < 3; ++channel) {
        const double difference = std::fabs(a[channel] - b[channel]);
        if (difference > worst) {
          worst = difference;
          worstColumn = column;
          worstRow = row;
        }
      }
    }
  }
  std::printf("largest cell difference %.1f (cell %d, %d of %d x %d), tolerance %.1f\n", worst,
              worstColumn, worstRow, cells, cells, tolerance);
  return worst <= tolerance ? 0 : 1;
}
