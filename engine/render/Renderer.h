#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

// A vertex in design space: z is non-zero only under a turn about the x or y axis.
struct Vertex {
  Vec3 position;
  Color4B color;
  float u;
  float v;
};

// Collects the draw commands of one visit of the tree, orders them by global z (ties in
// visiting order), projects them in perspective onto the design plane, maps them to device
// pixels through the exact-fit viewport and submits them, merging neighbours that share a
// texture and blend mode into one call. An opaque texture (or none) under vertex colours of
// full alpha is drawn without blending, and a picture of black, white or another colour of
// full or no channels as plain colour, and a quad whose pixels' centres fall on texels' centres
// reads the nearest texel, which give the same pixels at less cost. Triangles that
// would change no pixel (wholly transparent and blended, or wholly beyond one edge of the target)
// are dropped as they come, what an opaque rectangle over the whole target hides is never
// drawn, a picture's clear border is cut off its quad, and what a later picture paints opaque
// is left out of what lies beneath it.
class Renderer {
 public:
  struct Stats {
    int commands = 0;
    int drawCalls = 0;
    int triangles = 0;
    // Pixels the triangles cover within the target: the rasteriser's work.
    double shadedPixels = 0;
  };

  // designSize: the design space; pixelSize: the target in pixels.
  void begin(Size designSize, Size pixelSize);
  // Vertices are transformed by the model matrix here.
  void addTriangles(float globalZ, Texture* texture, BlendMode blend, const Mat4& model,
                    std::span<const Vertex> vertices, std::span<const int> indices);
  // Draws everything collected to the device's current target.
  void flush(RenderDevice& device);
  // The same into a target that holds only that window of the pixels (a grid's texture, the
  // size of what its children drew).
  void flush(RenderDevice& device, const Rect& window);
  const Stats& stats() const { return stats_; }
  // Drawing into a target on the way to this one (a grid's texture) is part of the frame's cost.
  void countOffscreen(const Stats& offscreen);
  bool isEmpty() const { return commands_.empty(); }
  // The design-space box around every vertex collected since begin; empty when none was.
  Rect collectedArea() const;
  // Distance of the eye from the design plane, as a 60 degree field of view gives.
  float eyeDistance() const { return eyeDistance_; }
  // Where a point of the design space, seen in perspective, lies in device pixels.
  Vec2 devicePoint(Vec3 designPoint) const;
  // Keeps a copy of what was collected since begin, to tell in a later frame whether a target
  // it was drawn into still shows what is collected then.
  void keepCollected();
  // Whether what was collected since begin draws what was kept: the same pictures, blends,
  // vertices and indices in the same order, none of the pictures a target (whose pixels may
  // have changed since).
  bool collectedAsKept() const;

 private:
  struct Command {
    float globalZ;
    RefPtr<Texture> texture;
    BlendMode blend;
    // Every vertex colour has full alpha.
    bool fullAlpha;
    int firstVertex;
    int vertexCount;
    int firstIndex;
    int indexCount;
    // Set as the collection is drawn.
    Sampling sampling = Sampling::Filtered;
    bool hidden = false;
    bool operator==(const Command&) const = default;
  };

  // Device pixels per design point on each axis.
  Vec2 pixelsPerPoint() const;
  static bool showsNothing(BlendMode blend, std::span<const Vertex> vertices);
  // The blending the command needs: none where it would give the source pixel anyway. Its
  // texture must have been given to the device first, which finds out whether it is opaque.
  static BlendMode blendToDraw(const Command& command);
  // A picture of one colour whose every channel is 0 or 255 times a vertex colour is that
  // colour with some channels cleared, exactly: drawn so, with no texture, it costs no reads.
  static bool drawsAsColour(const Texture* texture);
  void paintSoleColour(const Command& command, Color4B colour);
  // Whether the vertices from that one on lie wholly beyond one edge of the target.
  bool liesOutside(size_t firstVertex) const;
  // Whether the command is one rectangle over the whole target drawn without blending, which
  // leaves nothing drawn before it to show (a loading screen over its scene).
  bool coversTarget(const Command& command, RenderDevice& device) const;
  // The first command in drawing order whose pixels can show.
  size_t firstShown(RenderDevice& device) const;
  // The corners of a command that is one quad, drawn as triangles 0 1 2 and 2 1 3, whose
  // corners and texture coordinates form parallelograms (any part of it maps pixels to texels
  // as the whole does); null for any other.
  DeviceVertex* flatQuad(const Command& command);
  // The nearest texel wherever it is what filtering gives (a picture of one colour, or a quad
  // that hits texel centres), for a quarter of the reads.
  Sampling samplingFor(const Command& command);
  // Cuts a sprite's quad to its picture's visible pixels and the margin filtering reaches.
  void trimToVisible(const Command& command, const Texture& texture);
  // Trims each command from that one in drawing order and picks its sampling; uploads what
  // they draw.
  void prepare(size_t first, RenderDevice& device);
  // The pixels a command paints opaque whatever lies beneath (a picture's opaque part, in from
  // its edges by the texel filtering reaches); none when it paints none.
  std::optional<PixelBox> opaquePixels(const Command& command);
  // Hides what a later command paints over opaque, or cuts away the part of it that is: what
  // no player sees costs a software rasteriser as much as what they see.
  void hideCovered(size_t first);
  // Hides the command if it lies wholly under the box, or cuts the box's pixels out of an
  // upright quad of one colour, which then goes out as the bands round the box. bounds: the
  // box round the command's vertices.
  void cutAway(Command& command, const PixelBounds& bounds, const PixelBox& box);

  Size designSize_;
  Size pixelSize_;
  float eyeDistance_ = 1;
  std::vector<Command> commands_;
  std::vector<DeviceVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Command> keptCommands_;
  std::vector<DeviceVertex> keptVertices_;
  std::vector<int> keptIndices_;
  std::vector<int> order_;
  std::vector<DeviceVertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<size_t> batch_;
  std::vector<PixelBox> occluders_;
  Stats stats_;
};

}  // namespace engine
