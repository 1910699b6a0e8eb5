/*
 * Builds a GridMesh from part of a vertex grid and checks how coarse a step it picks. A flat or
 * gently waved surface is drawn in large cells, while one that large cells would distort gets
 * smaller ones. Each test shapes the grid with a height function, builds the mesh with a renderer
 * that has already begun, and then examines the step, vertices and indices.
 */
#include "engine/scene/GridMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine {
namespace {

// A grid of 100 x 100 cells over a design space of 640 x 960, seen at one pixel a point.
class GridMeshTest : public ::testing::Test {
 protected:
  // 100 cells need 101 vertices a side.
  static constexpr int kAcross = 101;

  void SetUp() override { renderer.begin({640, 960}, {640, 960}); }

  void lift(const std::function<float(float x, float y)>& height) {
    grid.clear();
    for (int row = 0; row < kAcross; ++row) {
      for (int column = 0; column < kAcross; ++column) {
        // Cells measure 640 / 100 by 960 / 100 points. Vertices are stored row by row, and v falls
        // from 1 at row 0 to 0 at the last row.
        const float x = 6.4f * static_cast<float>(column), y = 9.6f * static_cast<float>(row);
        grid.push_back({{x, y, height(x, y)},
                        Color4B{},
                        static_cast<float>(column) / 100,
                        1 - static_cast<float>(row) / 100});
      }
    }
  }
  const Vertex& at(int column, int row) const {
    return grid[static_cast<size_t>(row * kAcross + column)];
  }

  Renderer renderer;
  std::vector<Vertex> grid;
  GridMesh mesh;
  // Columns 40..59 and rows 30..39: vertices 40..60 and 30..40.
  const GridMesh::Cells cells{40, 59, 30, 39};
};

TEST_F(GridMeshTest, AFlatGridIsDrawnInCellsOfEightWithItsEdgesKept) {
  lift([](float, float) { return 0.0f; });
  mesh.build(grid, kAcross, cells, renderer);
  EXPECT_EQ(mesh.step(), 8);
  // Columns 40, 48, 56 and 60; rows 30, 38 and 40.
  const int columns[] = {40, 48, 56, 60};
  const int rows[] = {30, 38, 40};
  ASSERT_EQ(mesh.vertices().size(), 12u);
  // Three cells across and two up, each of two triangles with three indices.
  EXPECT_EQ(mesh.indices().size(), 3u * 2u * 6u);
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 4; ++i) {
      // The mesh's vertices also run row by row, here four to a row, and must equal the grid's own
      // at those places.
      const Vertex& drawn = mesh.vertices()[j * 4 + i];
      const Vertex& original = at(columns[i], rows[j]);
      EXPECT_EQ(drawn.position, original.position);
      EXPECT_EQ(drawn.u, original.u);
      EXPECT_EQ(drawn.v, original.v);
    }
  }
}

TEST_F(GridMeshTest, AsFineAsTheWavesNeed) {
  struct Case {
    const char* name;
    std::function<float(float, float)> height;
    int step;
  };
  // The raised vertex is column 50, row 35. A step of 2 from row 30 visits 34 and 36 and would
  // miss it, so only a step of 1 shows it.
  const Case cases[] = {
      // As the main menu's water: a long wave, a few points high; near the middle of the
      // space, where perspective moves it least.
      {"a long low wave", [](float x, float y) { return std::sin((x + y) * 0.01f) * 4; }, 2},
      {"a longer lower wave", [](float x, float y) { return std::sin((x + y) * 0.002f); }, 8},
      {"a short high wave", [](float x, float y) { return std::sin((x + y) * 0.2f) * 40; }, 1},
      {"one vertex raised", [](float x, float y) { return x == 320 && y == 336 ? 1.0f : 0.0f; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lift(c.height);
    mesh.build(grid, kAcross, cells, renderer);
    EXPECT_EQ(mesh.step(), c.step);
    // Cells are rounded up, because a shorter last one keeps the edge, and vertices are one more.
    // At step 8 the 20 columns give 27 / 8 = 3 cells and 4 vertices; the 10 rows give 2 cells and
    // 3 vertices.
    const size_t across = static_cast<size_t>((20 + c.step - 1) / c.step + 1);
    const size_t up = static_cast<size_t>((10 + c.step - 1) / c.step + 1);
    EXPECT_EQ(mesh.vertices().size(), across * up);
    EXPECT_EQ(mesh.indices().size(), (across - 1) * (up - 1) * 6);
  }
}

}  // namespace
}  // namespace engine
