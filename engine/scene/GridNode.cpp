/*
 * Draws the children into a texture and shows it through a mesh of movable vertices. visit
 * collects the children's drawing in offscreen_, finds the cells and the pixel window it covers,
 * redraws the texture if the drawing or window changed, and hands the mesh to the main renderer.
 * held_, heldWindow_ and what offscreen_ kept belong together: they tell whether the last picture
 * still serves. Vertex positions are separate from that, so an effect can move them while the
 * texture is reused.
 */
#include "engine/scene/GridNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

namespace engine {

GridNode* GridNode::create() {
  auto* node = new GridNode();
  node->autorelease();
  return node;
}

void GridNode::setGridSize(GridSize size) {
  if (size == gridSize_) return;
  if (size.columns <= 0 || size.rows <= 0) {
    logMessage(LogPriority::Error, "grid", "a grid of %d x %d cells cannot be drawn", size.columns,
               size.rows);
    // A size that cannot be drawn also drops the grid in use, so the children are drawn directly
    // from then on.
    removeGrid();
    return;
  }
  gridSize_ = size;
  const Size design = SceneManager::instance().designSize();
  const int across = size.columns + 1;
  original_.clear();
  vertices_.clear();
  for (int row = 0; row <= size.rows; ++row) {
    for (int column = 0; column < across; ++column) {
      const float s = static_cast<float>(column) / static_cast<float>(size.columns);
      const float t = static_cast<float>(row) / static_cast<float>(size.rows);
      // Evenly spaced and flat: with 4 columns over a design 800 wide, column 1 stands at x = 200.
      const Vec3 position{s * design.width, t * design.height, 0};
      original_.push_back(position);
      // The target's first pixel row is the top of the design space.
      vertices_.push_back({position, Color4B{}, s, 1 - t});
    }
  }
  // The new vertices have coordinates for a texture of the whole design space. Forgetting the
  // window makes the next visit fit them to the real one.
  mappedWindow_ = {};
}

void GridNode::removeGrid() {
  gridSize_ = {};
  original_.clear();
  vertices_.clear();
  mappedWindow_ = {};
  target_.reset();
  held_.reset();
}

bool GridNode::contains(int column, int row) const {
  const bool inside =
      column >= 0 && row >= 0 && column <= gridSize_.columns && row <= gridSize_.rows;
  // Asking without a grid is allowed and passes the assert: reads then give a zero vector and
  // writes do nothing. With a grid, a vertex out of range stops a build that has asserts on, and
  // is treated the same way in others.
  assert((inside || !hasGrid()) && "grid vertex outside the grid");
  return inside && hasGrid();
}

size_t GridNode::indexOf(int column, int row) const {
  // Rows are columns + 1 long, as vertices outnumber cells by one: with 4 columns, row 2, column 3
  // is 2 * 5 + 3 = 13.
  return static_cast<size_t>(row) * static_cast<size_t>(gridSize_.columns + 1) +
         static_cast<size_t>(column);
}

Vec3 GridNode::originalVertex(int column, int row) const {
  return contains(column, row) ? original_[indexOf(column, row)] : Vec3{};
}

Vec3 GridNode::vertex(int column, int row) const {
  return contains(column, row) ? vertices_[indexOf(column, row)].position : Vec3{};
}

void GridNode::setVertex(int column, int row, Vec3 position) {
  if (contains(column, row)) vertices_[indexOf(column, row)].position = position;
}

Texture* GridNode::targetFor(RenderDevice& device, Size pixels) {
  // A target made on another device reports no texture on this one.
  if (!target_ || target_->size() != pixels || target_->deviceTexture(device) == 0) {
    target_ = Texture::createTarget(device, static_cast<int>(pixels.width),
                                    static_cast<int>(pixels.height));
  }
  // Null when the device could not make the target; visit then draws nothing this frame.
  return target_->deviceTexture(device) != 0 ? target_.get() : nullptr;
}

void GridNode::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                     Color3B parentColor) {
  if (!hasGrid()) {
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    return;
  }
  if (!isVisible()) return;
  View* view = SceneManager::instance().view();
  RenderDevice* device = view ? view->renderDevice() : nullptr;
  if (!device) return;
  const Size pixels = device->outputSize();
  offscreen_.begin(SceneManager::instance().designSize(), pixels);
  // The parent's transform, opacity and colour go into the offscreen drawing, so the mesh is later
  // added with an identity transform; applying them there too would count them twice.
  Node::visit(offscreen_, parentTransform, parentOpacity, parentColor);
  if (offscreen_.isEmpty()) return;
  findCellsOver(offscreen_.collectedArea());
  const Rect window = coveredWindow(pixels);
  // The picture is reused if it still has a texture on this device, covers the same window, and
  // the children drew what they drew before. A target fails the first test on a replaced device
  // and is redrawn, while a copy made by holdStill keeps its pixels and is uploaded again.
  const bool unchanged = held_ && held_->deviceTexture(*device) != 0 && window == heldWindow_ &&
                         offscreen_.collectedAsKept();
  if (!unchanged) {
    Texture* target = targetFor(*device, window.size);
    if (!target) return;
    // Kept once a target is certain. Were it kept before the return above, the next frame could
    // match a drawing that held_ does not show.
    offscreen_.keepCollected();
    held_ = target;
    heldWindow_ = window;
    // The main renderer only collects until its flush, so the texture is ready before it is
    // drawn from.
    device->setTarget(target->deviceTexture(*device));
    // The target may still hold an earlier frame's drawing, and places the children leave empty
    // must be clear.
    device->clear({0, 0, 0, 0});
    offscreen_.flush(*device, window);
    renderer.countOffscreen(offscreen_.stats());
    device->setTarget(0);
  } else if (held_->isTarget()) {
    // For children that stay still, the first frame draws the target, the second copies it here,
    // and later ones use the copy, which is not a target and so does not come this way again.
    holdStill(*device);
  }
  // Moving a vertex leaves its texture coordinates alone, so they are worked out again just when
  // the window changes.
  if (window != mappedWindow_) mapTextureOnto(window, pixels);
  mesh_.build(vertices_, gridSize_.columns + 1, coveredCells_, renderer);
  // Drawing blended over a clear target leaves colours already multiplied by their alpha, hence
  // the premultiplied blend.
  renderer.addTriangles(globalZOrder(), held_.get(), BlendMode::Premultiplied, Mat4::identity(),
                        mesh_.vertices(), mesh_.indices());
}

void GridNode::holdStill(RenderDevice& device) {
  Image pixels;
  device.setTarget(held_->deviceTexture(device));
  const bool read = device.readPixels(pixels);
  // Reset before the result is looked at, so a failed read does not leave later drawing going into
  // the texture. held_ is then still the target, and the next unchanged frame tries again.
  device.setTarget(0);
  if (!read) return;
  held_ = Texture::createWithImage(std::move(pixels));
  // Made again should the children change.
  target_.reset();
}

Rect GridNode::coveredWindow(Size pixels) const {
  const float columnPixels = pixels.width / static_cast<float>(gridSize_.columns);
  const float rowPixels = pixels.height / static_cast<float>(gridSize_.rows);
  const auto [firstColumn, lastColumn, firstRow, lastRow] = coveredCells_;
  // Rounded outwards to whole pixels, so the window covers its cells fully. On 1000 x 600 pixels
  // with 10 x 6 cells, columns 2 to 4 and rows 1 to 2 give left 200, right 500, top 300 and bottom
  // 500: a window of 300 x 200 at (200, 300).
  const float left = std::floor(static_cast<float>(firstColumn) * columnPixels);
  const float right = std::ceil(static_cast<float>(lastColumn + 1) * columnPixels);
  // Device rows grow downwards; grid rows upwards.
  const float top = std::floor(pixels.height - static_cast<float>(lastRow + 1) * rowPixels);
  const float bottom = std::ceil(pixels.height - static_cast<float>(firstRow) * rowPixels);
  return {std::max(left, 0.0f), std::max(top, 0.0f), std::min(right, pixels.width) - left,
          std::min(bottom, pixels.height) - top};
}

// Turns a vertex's place in the whole output into its place in the window. For a window 300 wide
// at x = 200 of 1000 pixels, the vertex at s = 0.5 gets u = (500 - 200) / 300 = 1, and one at s =
// 0.1 is clamped to 0.
void GridNode::mapTextureOnto(const Rect& window, Size pixels) {
  mappedWindow_ = window;
  const int across = gridSize_.columns + 1;
  for (int row = 0; row <= gridSize_.rows; ++row) {
    for (int column = 0; column < across; ++column) {
      const float s = static_cast<float>(column) / static_cast<float>(gridSize_.columns);
      const float t = static_cast<float>(row) / static_cast<float>(gridSize_.rows);
      Vertex& vertex = vertices_[indexOf(column, row)];
      // Vertices beyond the window belong to no cell drawn; coordinates outside the texture
      // would make SDL wrap it for the whole draw.
      vertex.u = std::clamp((s * pixels.width - window.origin.x) / window.size.width, 0.0f, 1.0f);
      // The target's first pixel row is the top of the window.
      vertex.v =
          std::clamp(((1 - t) * pixels.height - window.origin.y) / window.size.height, 0.0f, 1.0f);
    }
  }
}

void GridNode::findCellsOver(const Rect& area) {
  const Size design = SceneManager::instance().designSize();
  const float cellWidth = design.width / static_cast<float>(gridSize_.columns);
  const float cellHeight = design.height / static_cast<float>(gridSize_.rows);
  // One cell more on each side for the texels that filtering reaches across an edge.
  const auto first = [](float from, float cell, int count) {
    return std::clamp(static_cast<int>(std::floor(from / cell)) - 1, 0, count - 1);
  };
  // Rounding up already gives the extra cell, so nothing is added: with cells 80 wide, an area
  // from 200 to 410 lies in cells 2 to 5 and yields 1 to 6. The clamps keep both ends inside the
  // grid when the area reaches past the design space.
  const auto last = [](float to, float cell, int count) {
    return std::clamp(static_cast<int>(std::ceil(to / cell)), 0, count - 1);
  };
  coveredCells_ = {first(area.minX(), cellWidth, gridSize_.columns),
                   last(area.maxX(), cellWidth, gridSize_.columns),
                   first(area.minY(), cellHeight, gridSize_.rows),
                   last(area.maxY(), cellHeight, gridSize_.rows)};
}

}  // namespace engine
