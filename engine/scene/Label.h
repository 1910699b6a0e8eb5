#pragma once

#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Text in a TrueType font, drawn as one textured quad of white glyphs tinted by the label's
// colour. Its content size is the size of the rendered text. A font that cannot be found
// leaves the label empty.
class Label : public Sprite {
 public:
  // fontFile is looked up through the file system's search paths; fontSize is in points.
  // dimensions of zero fit the text; a width wraps the lines and keeps them in that width.
  static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                       Size dimensions = {}, TextAlignment alignment = TextAlignment::Left);

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  void setFontFile(const std::string& fontFile);
  const std::string& fontFile() const { return fontFile_; }
  void setFontSize(float fontSize);
  float fontSize() const { return fontSize_; }
  void setDimensions(Size dimensions);
  Size dimensions() const { return dimensions_; }
  // How the lines of multi-line text line up with each other (and with the width given).
  void setAlignment(TextAlignment alignment);
  TextAlignment alignment() const { return alignment_; }

 protected:
  Label() = default;

 private:
  void rasterize();

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 0;
  Size dimensions_;
  TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace engine
