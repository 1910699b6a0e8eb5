/*
 * Turns design-space triangles into device pixels as they arrive and holds them until a flush
 * sends them to the device. begin sets the scale and empties the collection, addTriangles projects
 * and stores commands whose ranges point into shared vertex and index arrays, and flush sorts an
 * order list over them, prepares, culls, merges and draws. The steps of flush change the stored
 * vertices and commands in place and empty them at the end, so collectedArea, keepCollected and
 * collectedAsKept belong between collecting and flushing.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/render/QuadGeometry.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleCoverage.h"

namespace engine {

void Renderer::begin(Size designSize, Size pixelSize) {
  designSize_ = designSize;
  pixelSize_ = pixelSize;
  // Half the height over the tangent of half the view angle: a design 640 points high puts the eye
  // about 554 points from the plane, from where that height just fills the view.
  eyeDistance_ = designSize.height / 2 / std::tan(30.0f * 3.14159265f / 180.0f);
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  stats_ = {};
}

// An axis of the design space without extent gives a scale of 1, which avoids dividing by zero.
Vec2 Renderer::pixelsPerPoint() const {
  return {designSize_.width > 0 ? pixelSize_.width / designSize_.width : 1,
          designSize_.height > 0 ? pixelSize_.height / designSize_.height : 1};
}

Vec2 Renderer::devicePoint(Vec3 p) const {
  if (p.z != 0) {
    // Perspective from an eye above the centre of the design space.
    const float centreX = designSize_.width / 2;
    const float centreY = designSize_.height / 2;
    // With the eye at 554, a point at z 277 gets a factor of 2 and lands twice as far from the
    // centre. The lower limit of 1 keeps the divisor positive for points level with the eye or
    // behind it.
    const float factor = eyeDistance_ / std::max(eyeDistance_ - p.z, 1.0f);
    p.x = centreX + (p.x - centreX) * factor;
    p.y = centreY + (p.y - centreY) * factor;
  }
  const auto [scaleX, scaleY] = pixelsPerPoint();
  return {p.x * scaleX, (designSize_.height - p.y) * scaleY};
}

// Works back from the projected vertices by undoing the scale and the flip of y, but not the
// perspective, so a turned picture gives the box it appears to fill. What addTriangles dropped
// does not count.
Rect Renderer::collectedArea() const {
  if (vertices_.empty()) return {};
  // Asked once a frame by a grid, so worked out here rather than kept on every vertex added.
  const auto [minX, maxX, minY, maxY] = boundsOf(vertices_);
  const auto [scaleX, scaleY] = pixelsPerPoint();
  // Device rows grow downwards; design y grows upwards.
  return {minX / scaleX, designSize_.height - maxY / scaleY, (maxX - minX) / scaleX,
          (maxY - minY) / scaleY};
}

// Call this before flush, which trims vertices, may append new ones, marks commands and then
// empties the arrays.
void Renderer::keepCollected() {
  keptCommands_ = commands_;
  keptVertices_ = vertices_;
  keptIndices_ = indices_;
}

bool Renderer::collectedAsKept() const {
  const auto drawsIntoIt = [](const Command& command) {
    return command.texture && command.texture->isTarget();
  };
  // Commands compare by all their fields, sampling and hidden included; those two still hold their
  // defaults on both sides as long as neither collection had been flushed. Floats compare exactly,
  // so the smallest move counts as a change.
  return commands_ == keptCommands_ && vertices_ == keptVertices_ && indices_ == keptIndices_ &&
         std::none_of(commands_.begin(), commands_.end(), drawsIntoIt);
}

// Call this after begin, which resets the counts. A later flush adds its own draws on top but sets
// the number of commands afresh, so that one is left out here.
void Renderer::countOffscreen(const Stats& offscreen) {
  stats_.drawCalls += offscreen.drawCalls;
  stats_.triangles += offscreen.triangles;
  stats_.shadedPixels += offscreen.shadedPixels;
}

bool Renderer::showsNothing(BlendMode blend, std::span<const Vertex> vertices) {
  // Without blending even a transparent colour replaces what is there.
  if (blend == BlendMode::Opaque) return false;
  // A source times its alpha already adds its colour whatever the alpha.
  const Color4B clear{0, 0, 0, 0};
  return std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& vertex) {
    // A colour of 255, 0, 0, 0 shows nothing under Alpha but adds red under Premultiplied, so
    // there all four channels must be zero.
    return blend == BlendMode::Premultiplied ? vertex.color == clear : vertex.color.a == 0;
  });
}

BlendMode Renderer::blendToDraw(const Command& command) {
  // Blending a source of alpha 1 over anything gives the source, colour and alpha alike.
  const bool opaqueSource = command.fullAlpha && (!command.texture || command.texture->isOpaque());
  const bool overs = command.blend == BlendMode::Alpha || command.blend == BlendMode::Premultiplied;
  return overs && opaqueSource ? BlendMode::Opaque : command.blend;
}

bool Renderer::drawsAsColour(const Texture* texture) {
  const std::optional<Color4B> colour = texture ? texture->soleColour() : std::nullopt;
  const auto fullOrNone = [](uint8_t channel) { return channel == 0 || channel == 255; };
  return colour && fullOrNone(colour->r) && fullOrNone(colour->g) && fullOrNone(colour->b) &&
         fullOrNone(colour->a);
}

void Renderer::paintSoleColour(const Command& command, Color4B colour) {
  // Enough only because drawsAsColour admits channels of 0 or 255: a vertex colour of 200, 100,
  // 50, 255 times a texel of 255, 0, 0, 255 is 200, 0, 0, 255 with no rounding.
  const auto times = [](uint8_t vertex, uint8_t texel) -> uint8_t { return texel ? vertex : 0; };
  for (int n = 0; n < command.vertexCount; ++n) {
    Color4B& vertex = vertices_[static_cast<size_t>(command.firstVertex + n)].color;
    vertex = {times(vertex.r, colour.r), times(vertex.g, colour.g), times(vertex.b, colour.b),
              times(vertex.a, colour.a)};
  }
}

// All the vertices must lie beyond the same edge. A large quad with corners past different edges
// may still cross the target, so it is kept.
bool Renderer::liesOutside(size_t firstVertex) const {
  const auto outside = [&](auto beyond) {
    return std::all_of(vertices_.begin() + static_cast<std::ptrdiff_t>(firstVertex),
                       vertices_.end(), beyond);
  };
  return outside([](const DeviceVertex& v) { return v.x <= 0; }) ||
         outside([&](const DeviceVertex& v) { return v.x >= pixelSize_.width; }) ||
         outside([](const DeviceVertex& v) { return v.y <= 0; }) ||
         outside([&](const DeviceVertex& v) { return v.y >= pixelSize_.height; });
}

bool Renderer::coversTarget(const Command& command, RenderDevice& device) const {
  if (command.vertexCount != 4 || command.indexCount != 6) return false;
  const DeviceVertex* corners = vertices_.data() + command.firstVertex;
  const auto [minX, maxX, minY, maxY] = boundsOf({corners, 4});
  if (minX > 0 || minY > 0 || maxX < pixelSize_.width || maxY < pixelSize_.height) return false;
  // Four corners of an upright rectangle, each once.
  int cornersSeen = 0;
  for (int n = 0; n < 4; ++n) {
    const bool atX = corners[n].x == minX || corners[n].x == maxX;
    const bool atY = corners[n].y == minY || corners[n].y == maxY;
    if (!atX || !atY) return false;
    // Gives each corner its own bit: top left 0, bottom left 1, top right 2, bottom right 3. A
    // corner that occurs twice leaves another bit unset, and the test below fails.
    cornersSeen |= 1 << ((corners[n].x == maxX) * 2 + (corners[n].y == maxY));
  }
  if (cornersSeen != 0b1111) return false;
  // Two triangles that fill it meet on a diagonal: the corners they share differ on both axes.
  const int* index = indices_.data() + command.firstIndex;
  // Indices count from the command's own first vertex, so anything outside 0 to 3 would read past
  // the four corners.
  if (std::any_of(index, index + 6, [](int n) { return n < 0 || n > 3; })) return false;
  int shared[2], count = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      if (index[a] == index[b] && count < 2) shared[count++] = index[a];
  if (count != 2) return false;
  const DeviceVertex& p = corners[shared[0]];
  const DeviceVertex& q = corners[shared[1]];
  // Triangles that share a side of the rectangle instead of its diagonal overlap each other and
  // leave part of it bare.
  if (p.x == q.x || p.y == q.y) return false;
  Texture* texture = command.texture.get();
  // A texture the device could not take draws nothing and so hides nothing. The call also has to
  // precede blendToDraw, which relies on the upload having settled whether the texture is opaque.
  if (texture && texture->deviceTexture(device) == 0) return false;
  return blendToDraw(command) == BlendMode::Opaque;
}

// The result points into vertices_ and holds only until that vector grows; cutAway copies the
// corners before it appends its bands.
DeviceVertex* Renderer::flatQuad(const Command& command) {
  static constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
  if (command.vertexCount != 4 || command.indexCount != 6 ||
      !std::equal(kQuadIndices, kQuadIndices + 6, indices_.begin() + command.firstIndex))
    return nullptr;
  DeviceVertex* q = vertices_.data() + command.firstVertex;
  return isFlatQuad(q) ? q : nullptr;
}

Sampling Renderer::samplingFor(const Command& command) {
  const Texture* texture = command.texture.get();
  if (!texture) return Sampling::Filtered;
  // With one colour throughout, it makes no difference which texel is read.
  if (texture->soleColour()) return Sampling::Nearest;
  const DeviceVertex* q = flatQuad(command);
  return q && hitsTexelCentres(q, texture->width(), texture->height()) ? Sampling::Nearest
                                                                       : Sampling::Filtered;
}

// A clear border costs the rasteriser as much as the picture's middle. Bilinear filtering
// reads the texels within one and a half of a sample, so beyond two texels past the visible
// ones every sample is wholly clear and changes nothing: the quad is cut there. Only a quad of
// one colour whose corners and texture coordinates form parallelograms with the picture's axes
// along its sides is cut, since any part of it then draws the same pixels as the whole did.
void Renderer::trimToVisible(const Command& command, const Texture& texture) {
  const std::optional<PixelBox> visible = texture.visibleArea();
  // Under Opaque the clear border overwrites what lies beneath, so cutting it off would change the
  // picture.
  if (!visible || visible->empty() || command.blend == BlendMode::Opaque) return;
  DeviceVertex* q = flatQuad(command);
  if (!q || !isOneColour(q)) return;
  const float width = static_cast<float>(texture.width());
  const float height = static_cast<float>(texture.height());
  // For a texture 100 texels wide, visible from 30 to 70, this keeps u from 0.28 to 0.72. The
  // limits stop the margin from leaving the texture.
  const float u0 = static_cast<float>(std::max(visible->left - 2, 0)) / width;
  const float u1 = static_cast<float>(std::min(visible->right + 2, texture.width())) / width;
  const float v0 = static_cast<float>(std::max(visible->top - 2, 0)) / height;
  const float v1 = static_cast<float>(std::min(visible->bottom + 2, texture.height())) / height;
  // The part of an edge from corner 0 that covers [low, high] of a coordinate that runs from
  // `from` at its start by `change` along it.
  const auto span = [](float from, float change, float low, float high) {
    // For u from 0 to 1 and a range of 0.28 to 0.72, the part is 0.28 to 0.72; a mirrored edge
    // from 1 to 0 yields the two ends swapped, hence min and max. An edge showing only u 0 to 0.2
    // gives 1.4 and 3.6, both clamped to 1, and the quad shrinks to no area.
    const float a = (low - from) / change, b = (high - from) / change;
    return std::pair{std::clamp(std::min(a, b), 0.0f, 1.0f),
                     std::clamp(std::max(a, b), 0.0f, 1.0f)};
  };
  std::pair<float, float> s, t;
  const float uAlongS = q[1].u - q[0].u, vAlongS = q[1].v - q[0].v;
  const float uAlongT = q[2].u - q[0].u, vAlongT = q[2].v - q[0].v;
  // s runs from corner 0 to corner 1 and t from corner 0 to corner 2. The tests for non-zero
  // changes also keep span from dividing by zero.
  if (uAlongT == 0 && vAlongS == 0 && uAlongS != 0 && vAlongT != 0) {
    s = span(q[0].u, uAlongS, u0, u1);
    t = span(q[0].v, vAlongT, v0, v1);
  } else if (uAlongS == 0 && vAlongT == 0 && uAlongT != 0 && vAlongS != 0) {
    // A frame stored turned in its sheet.
    s = span(q[0].v, vAlongS, v0, v1);
    t = span(q[0].u, uAlongT, u0, u1);
  } else {
    return;
  }
  // With nothing to cut the corners stay as they are, since working them out again could round
  // them differently.
  if (s.first == 0 && s.second == 1 && t.first == 0 && t.second == 1) return;
  // Copies, because the corners are overwritten one by one below. The fourth is not needed: in a
  // parallelogram it follows from the other three.
  const DeviceVertex origin = q[0], alongS = q[1], alongT = q[2];
  const auto corner = [&](float a, float b) {
    DeviceVertex vertex = origin;
    vertex.x = origin.x + a * (alongS.x - origin.x) + b * (alongT.x - origin.x);
    vertex.y = origin.y + a * (alongS.y - origin.y) + b * (alongT.y - origin.y);
    vertex.u = origin.u + a * (alongS.u - origin.u) + b * (alongT.u - origin.u);
    vertex.v = origin.v + a * (alongS.v - origin.v) + b * (alongT.v - origin.v);
    return vertex;
  };
  q[0] = corner(s.first, t.first);
  q[1] = corner(s.second, t.first);
  q[2] = corner(s.first, t.second);
  q[3] = corner(s.second, t.second);
}

void Renderer::prepare(size_t first, RenderDevice& device) {
  for (size_t k = first; k < order_.size(); ++k) {
    Command& command = commands_[static_cast<size_t>(order_[k])];
    Texture* texture = command.texture.get();
    // Asking for the device texture uploads it, which must happen before blendToDraw is used on
    // the command.
    if (texture && texture->deviceTexture(device) != 0) trimToVisible(command, *texture);
    command.sampling = samplingFor(command);
  }
}

// Searches from the topmost command down, so the last one that covers the target wins and is
// itself drawn. Without one, drawing starts at 0.
size_t Renderer::firstShown(RenderDevice& device) const {
  for (size_t k = order_.size(); k-- > 0;)
    if (coversTarget(commands_[static_cast<size_t>(order_[k])], device)) return k;
  return 0;
}

void Renderer::addTriangles(float globalZ, Texture* texture, BlendMode blend, const Mat4& model,
                            std::span<const Vertex> vertices, std::span<const int> indices) {
  // A software rasteriser shades whatever it is given, so what cannot show is never sent.
  if (vertices.empty() || indices.empty() || showsNothing(blend, vertices)) return;
  const int first = static_cast<int>(vertices_.size());
  for (const Vertex& vertex : vertices) {
    // Projection uses the sizes given to begin, so begin must come first.
    const Vec2 p = devicePoint(model.transformPoint(vertex.position));
    vertices_.push_back({p.x, p.y, vertex.color, vertex.u, vertex.v});
  }
  if (liesOutside(static_cast<size_t>(first))) {
    // Neither indices nor a command have been added yet, so taking the vertices back leaves the
    // arrays in step.
    vertices_.resize(static_cast<size_t>(first));
    return;
  }
  const int firstIndex = static_cast<int>(indices_.size());
  // Stored relative to the command's first vertex; flush adds an offset only when it merges
  // commands.
  for (int index : indices) indices_.push_back(index);
  const bool fullAlpha = std::all_of(vertices.begin(), vertices.end(),
                                     [](const Vertex& vertex) { return vertex.color.a == 255; });
  commands_.push_back({globalZ, texture, blend, fullAlpha, first, static_cast<int>(vertices.size()),
                       firstIndex, static_cast<int>(indices.size())});
}

// Moves the vertices so that the window's corner becomes the origin: with a window at 100, 50 a
// vertex at 130, 80 goes to 30, 30. The window is in device pixels.
void Renderer::flush(RenderDevice& device, const Rect& window) {
  for (DeviceVertex& vertex : vertices_) {
    vertex.x -= window.origin.x;
    vertex.y -= window.origin.y;
  }
  // The cover test and the pixel count now measure against the window, and the size stays so until
  // the next begin.
  pixelSize_ = window.size;
  flush(device);
}

void Renderer::flush(RenderDevice& device) {
  // Positions are sorted rather than the commands themselves, so commands_ keeps its visiting
  // order.
  order_.resize(commands_.size());
  std::iota(order_.begin(), order_.end(), 0);
  const auto command = [this](size_t position) -> const Command& {
    return commands_[static_cast<size_t>(order_[position])];
  };
  const auto byGlobalZ = [this](int a, int b) {
    return commands_[static_cast<size_t>(a)].globalZ < commands_[static_cast<size_t>(b)].globalZ;
  };
  // Most frames use one global z throughout and are in order already.
  if (!std::is_sorted(order_.begin(), order_.end(), byGlobalZ))
    std::stable_sort(order_.begin(), order_.end(), byGlobalZ);
  stats_.commands = static_cast<int>(commands_.size());
  const size_t first = firstShown(device);
  // Sampling must be picked before hideCovered: a quad cut into several bands is no longer one
  // that flatQuad accepts.
  prepare(first, device);
  // May append vertices and indices, so pointers into those arrays are taken only after it.
  hideCovered(first);
  size_t i = first;
  while (i < order_.size()) {
    const Command& head = command(i);
    if (head.hidden) {
      ++i;
      continue;
    }
    Texture* texture = head.texture.get();
    const RenderDevice::TextureId id = texture ? texture->deviceTexture(device) : 0;
    const BlendMode blend = blendToDraw(head);
    batch_.assign(1, i);
    for (++i; i < order_.size(); ++i) {
      const Command& next = command(i);
      // A hidden command draws nothing and so does not break up a batch.
      if (next.hidden) continue;
      // The batch ends at the first command that differs; reaching past it for a later match would
      // change what is painted over what.
      if (next.texture.get() != texture || blendToDraw(next) != blend ||
          next.sampling != head.sampling)
        break;
      batch_.push_back(i);
    }
    // A texture that failed to load draws nothing rather than a white block.
    if (texture && id == 0) continue;
    const bool asColour = drawsAsColour(texture);
    if (asColour)
      for (size_t k : batch_) paintSoleColour(command(k), *texture->soleColour());
    // A lone command is drawn straight from the shared arrays, as its indices already count from
    // its first vertex.
    const DeviceVertex* vertices = vertices_.data() + head.firstVertex;
    const int* indices = indices_.data() + head.firstIndex;
    int vertexCount = head.vertexCount;
    int indexCount = head.indexCount;
    if (batch_.size() > 1) {
      batchVertices_.clear();
      batchIndices_.clear();
      for (size_t k : batch_) {
        const Command& merged = command(k);
        // Shifts each command's indices past the vertices merged so far: for a second quad the
        // base is 4, and 2 1 3 becomes 6 5 7.
        const int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), vertices_.begin() + merged.firstVertex,
                              vertices_.begin() + merged.firstVertex + merged.vertexCount);
        for (int n = 0; n < merged.indexCount; ++n)
          batchIndices_.push_back(base + indices_[static_cast<size_t>(merged.firstIndex + n)]);
      }
      vertices = batchVertices_.data();
      indices = batchIndices_.data();
      vertexCount = static_cast<int>(batchVertices_.size());
      indexCount = static_cast<int>(batchIndices_.size());
    }
    // Colours painted above already include the texture, so it is left out. The blending was
    // chosen while the texture still counted.
    device.drawTriangles(asColour ? 0 : id, blend, head.sampling, vertices, vertexCount, indices,
                         indexCount);
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
    for (int n = 0; n + 2 < indexCount; n += 3)
      stats_.shadedPixels += coveredPixels(vertices[indices[n]], vertices[indices[n + 1]],
                                           vertices[indices[n + 2]], pixelSize_);
  }
  // The next flush starts from nothing, while the stats stay readable until begin.
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
