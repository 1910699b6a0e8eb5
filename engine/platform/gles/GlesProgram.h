#pragma once

namespace engine {

// The one shader program of the GL ES device: textured triangles tinted by their vertex
// colours, positions in pixels mapped to clip space by a scale and an offset.
class GlesProgram {
 public:
  // Attribute slots, bound before linking.
  enum Attribute : unsigned { kPosition, kColor, kTexCoord };

  // Compiles and links in the current context; a failure is logged and leaves it invalid.
  GlesProgram();
  ~GlesProgram();
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;

  bool isValid() const { return program_ != 0; }
  // Whether the program lives in the current context (a new context does not know it).
  bool isInCurrentContext() const;
  // clip = pixel * scale + offset
  void setTransform(float scaleX, float scaleY, float offsetX, float offsetY);
  // The objects went with a lost context; they are not deleted.
  void forget() { program_ = 0; }

 private:
  unsigned program_ = 0;
  int transform_ = -1;
};

}  // namespace engine
