/*
 * Renders text into a texture that the sprite base draws. The fields hold the inputs, and a setter
 * that changes one calls rasterize(), which builds a request from all of them, turns the result
 * into an image and hands that over as the new texture. Rendering happens inside the call, so
 * setting several properties in a row renders several times.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/assets/FileSystem.h"
#include "engine/render/Texture.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     Size dimensions, TextAlignment alignment) {
  // The fields are filled directly rather than through the setters, so the text is rendered once,
  // after all five are known.
  auto* label = new Label();
  label->text_ = text;
  label->fontFile_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->alignment_ = alignment;
  label->rasterize();
  label->autorelease();
  return label;
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rasterize();
}

void Label::setFontFile(const std::string& fontFile) {
  if (fontFile == fontFile_) return;
  fontFile_ = fontFile;
  rasterize();
}

void Label::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  rasterize();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  rasterize();
}

void Label::setAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  rasterize();
}

void Label::rasterize() {
  // The file system reports a missing font, once per name.
  std::string path = FileSystem::instance().fullPathForFilename(fontFile_);
  Image image;
  if (!path.empty()) {
    TextRasterizer::Request request;
    request.fontPath = std::move(path);
    // Sizes are rounded to the nearest whole number, halves away from zero: 12.4 becomes 12 and
    // 12.5 becomes 13.
    request.pointSize = static_cast<int>(std::lround(fontSize_));
    request.text = text_;
    request.alignment = alignment_;
    request.boxWidth = static_cast<int>(std::lround(dimensions_.width));
    request.boxHeight = static_cast<int>(std::lround(dimensions_.height));
    TextRasterizer::instance().rasterize(request, image);
  }
  // Reached without a font path too: the image is then still empty and a null texture replaces the
  // earlier text.
  setTexture(image.empty() ? nullptr : Texture::createWithImage(std::move(image)));
}

}  // namespace engine
