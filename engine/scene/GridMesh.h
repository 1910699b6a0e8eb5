#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The triangles a grid draws over a range of its cells, in as few triangles as show the same
// picture: where every moved vertex lies within a 64th of a pixel of the triangles of a mesh
// of 8, 4 or 2 cells a side, that mesh. A software rasteriser pays for every triangle it sets
// up, and a smooth wave over a fine grid has many that add nothing.
class GridMesh {
 public:
  struct Cells {
    int firstColumn;
    int lastColumn;
    int firstRow;
    int lastRow;
  };

  // grid: the grid's vertices, row after row of `across`, row 0 at the bottom.
  void build(std::span<const Vertex> grid, int across, Cells cells, const Renderer& renderer);
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  // Cells of the grid a side of the mesh's cells.
  int step() const { return step_; }

 private:
  // Whether the covered vertices lie within reach of the mesh of that step.
  bool liesFlat(int step);
  Vec2 projectedAt(int column, int row) const;

  int columns_ = 0;  // vertices across the covered cells
  int rows_ = 0;
  std::vector<Vec2> projected_;
  std::vector<int> columnLines_;
  std::vector<int> rowLines_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  int step_ = 1;
};

}  // namespace engine
