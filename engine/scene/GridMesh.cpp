/*
 * Builds the triangles for a range of grid cells, using a coarser mesh where the result looks the
 * same. build projects the covered vertices to device pixels, then liesFlat tests steps of 8, 4
 * and 2 against those points, and the first that passes decides which grid lines the mesh keeps.
 * projected_ must therefore be filled before liesFlat runs, and columnLines_ and rowLines_ serve
 * both as its scratch space and as the final lines.
 */
#include "engine/scene/GridMesh.h"

#include <cmath>

namespace engine {

namespace {

// Closer than the rasteriser places a vertex (a 256th of a pixel) by a margin, so the coarser
// mesh covers the same pixels but for a rare one at an edge.
constexpr float kFlatness = 1.0f / 64;

// Lines from 0 to last, every step apart, the last one always.
void linesTo(int last, int step, std::vector<int>& lines) {
  // With last 10 and step 4 the lines are 0, 4, 8, 10, so the final strip may be narrower. With
  // last 8 they are 0, 4, 8: the loop stops short of last, so it is not added twice.
  lines.clear();
  for (int line = 0; line < last; line += step) lines.push_back(line);
  lines.push_back(last);
}

}  // namespace

Vec2 GridMesh::projectedAt(int column, int row) const {
  // Counted from the first covered cell, not from the grid's own corner.
  return projected_[static_cast<size_t>(row * columns_ + column)];
}

void GridMesh::build(std::span<const Vertex> grid, int across, Cells cells,
                     const Renderer& renderer) {
  // Counts vertices, one more than cells: columns 2 to 4 are three cells with four vertices
  // across.
  columns_ = cells.lastColumn - cells.firstColumn + 2;
  rows_ = cells.lastRow - cells.firstRow + 2;
  const auto gridVertex = [&](int column, int row) -> const Vertex& {
    return grid[static_cast<size_t>((cells.firstRow + row) * across + cells.firstColumn + column)];
  };
  projected_.clear();
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column)
      projected_.push_back(renderer.devicePoint(gridVertex(column, row).position));
  step_ = 1;
  // Coarsest first, so the first step that passes gives the fewest triangles. If none does, step_
  // stays 1 and the mesh has all the covered cells.
  for (int step : {8, 4, 2}) {
    if (liesFlat(step)) {
      step_ = step;
      break;
    }
  }
  // Needed after the search, because a failed liesFlat leaves its own step's lines behind.
  linesTo(columns_ - 1, step_, columnLines_);
  linesTo(rows_ - 1, step_, rowLines_);
  vertices_.clear();
  for (int row : rowLines_)
    for (int column : columnLines_) vertices_.push_back(gridVertex(column, row));
  indices_.clear();
  const int meshAcross = static_cast<int>(columnLines_.size());
  for (int row = 0; row + 1 < static_cast<int>(rowLines_.size()); ++row) {
    for (int column = 0; column + 1 < meshAcross; ++column) {
      // Indices count within vertices_, which holds just the kept lines, so a row is meshAcross
      // long and not `across`.
      const int bottomLeft = row * meshAcross + column;
      const int topLeft = bottomLeft + meshAcross;
      for (int index : {bottomLeft, bottomLeft + 1, topLeft, topLeft, bottomLeft + 1, topLeft + 1})
        indices_.push_back(index);
    }
  }
}

bool GridMesh::liesFlat(int step) {
  std::vector<int>& columns = columnLines_;
  std::vector<int>& rows = rowLines_;
  linesTo(columns_ - 1, step, columns);
  linesTo(rows_ - 1, step, rows);
  for (size_t j = 0; j + 1 < rows.size(); ++j) {
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
      const int left = columns[i], right = columns[i + 1];
      const int bottom = rows[j], top = rows[j + 1];
      const Vec2 bottomLeft = projectedAt(left, bottom), bottomRight = projectedAt(right, bottom);
      const Vec2 topLeft = projectedAt(left, top), topRight = projectedAt(right, top);
      for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
          const float a = static_cast<float>(column - left) / static_cast<float>(right - left);
          const float b = static_cast<float>(row - bottom) / static_cast<float>(top - bottom);
          // Drawn as triangles bottom-left, bottom-right, top-left and top-left, bottom-right,
          // top-right, split along the diagonal where a + b is 1.
          const Vec2 drawn =
              a + b <= 1
                  ? bottomLeft + (bottomRight - bottomLeft) * a + (topLeft - bottomLeft) * b
                  : topRight + (topLeft - topRight) * (1 - a) + (bottomRight - topRight) * (1 - b);
          const Vec2 off = drawn - projectedAt(column, row);
          if (std::fabs(off.x) > kFlatness || std::fabs(off.y) > kFlatness) return false;
        }
      }
    }
  }
  return true;
}

}  // namespace engine
