#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Turns UTF-8 text into antialiased white glyphs on a transparent image, so that a tint
// colours them. The platform layer provides the one instance; fonts stay open once used.
class TextRasterizer {
 public:
  struct Request {
    std::string fontPath;  // a full path
    int pointSize = 0;
    std::string_view text;
    TextAlignment alignment = TextAlignment::Left;
    // In pixels; 0 fits the image to the text. A width also wraps the lines at it, a height
    // keeps the top of the text and cuts off the rest.
    int boxWidth = 0;
    int boxHeight = 0;
  };

  static TextRasterizer& instance();
  virtual ~TextRasterizer() = default;

  // Lines break at '\n' and, with a box width, between words. Empty text gives an empty
  // image. False, with a log line once per font and size, when the font cannot be used.
  virtual bool rasterize(const Request& request, Image& out) = 0;
};

}  // namespace engine
