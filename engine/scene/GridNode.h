#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GridMesh.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

struct GridSize {
  int columns = 0;
  int rows = 0;
  constexpr bool operator==(const GridSize&) const = default;
};

// Draws its children into an offscreen texture, then draws that texture through a grid of
// cells over the design space whose vertices an effect moves (in z too, seen in perspective).
// The texture holds only the cells over what the children drew, and only those cells are
// drawn, in as few triangles as show the same (GridMesh): the rest would be clear, and filling
// and clearing pixels and setting up small triangles is what a software rasteriser is slowest
// at. Children that draw the same again are not drawn again, and are shown from a copy of the
// target. Without a grid it draws its children as any node does; without a render device it
// keeps the vertices up to date and draws nothing.
class GridNode : public Node {
 public:
  static GridNode* create();

  // A flat grid of that many cells over the design space; an effect sets it when it starts.
  // Asking again for the size in use keeps the vertices where they are.
  void setGridSize(GridSize size);
  GridSize gridSize() const { return gridSize_; }
  bool hasGrid() const { return gridSize_.columns > 0; }
  // Back to drawing the children directly.
  void removeGrid();

  // Vertices in design points; column 0..columns, row 0..rows, (0, 0) at the bottom left.
  Vec3 originalVertex(int column, int row) const;
  Vec3 vertex(int column, int row) const;
  void setVertex(int column, int row, Vec3 position);

  void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;

 protected:
  GridNode() = default;

 private:
  bool contains(int column, int row) const;
  size_t indexOf(int column, int row) const;
  Texture* targetFor(RenderDevice& device, Size pixels);
  // Reads the target back into a picture of its own to draw from while the children draw the
  // same again; none is made if it cannot be read.
  void holdStill(RenderDevice& device);
  // The cells whose part of the target the children drew on.
  void findCellsOver(const Rect& area);
  // The device pixels under the covered cells, and the texture coordinates that put them
  // into a target of just that window.
  Rect coveredWindow(Size pixels) const;
  void mapTextureOnto(const Rect& window, Size pixels);

  GridSize gridSize_;
  std::vector<Vec3> original_;
  std::vector<Vertex> vertices_;
  // The cells over what the children drew this frame.
  GridMesh::Cells coveredCells_{};
  GridMesh mesh_;
  // The window the texture coordinates were last worked out for.
  Rect mappedWindow_;
  RefPtr<Texture> target_;
  // What shows the children's drawing that offscreen_ kept, in heldWindow_: the target it was
  // drawn into, or once they drew it again, a copy of it. A software rasteriser finishes all
  // that was drawn before it reads a target, every frame; a copy is a plain picture.
  RefPtr<Texture> held_;
  Rect heldWindow_;
  // Collects the children's drawing for the offscreen texture; kept to reuse its buffers.
  Renderer offscreen_;
};

}  // namespace engine
