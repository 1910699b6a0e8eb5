/*
 * Draws text through SDL_ttf into an RGBA image that is white throughout and carries the glyphs in
 * its alpha. A request finds or opens its font, renders the text wrapped to the box width into a
 * temporary surface, then has the surface's alpha copied into a fresh image where the alignment
 * places it. Fonts stay open, keyed by path and point size, for the life of the one shared
 * rasterizer. Nothing here locks that map, so calls must not overlap on different threads.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

namespace {

int wrappedAlign(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    // Left shares the return after the switch, which also answers for a value outside the enum.
    case TextAlignment::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Copies the alpha of the rendered glyphs into a white image of the box size, the text
// placed in the box as its alignment says.
void copyIntoBox(SDL_Surface* surface, TextAlignment alignment, Image& out) {
  // Negative when the text is wider than the box: a box of 100 and a surface of 120 give -20, so
  // centred text starts at -10 and loses 10 columns on each side.
  const int slack = out.width - surface->w;
  const int offsetX = alignment == TextAlignment::Left    ? 0
                      : alignment == TextAlignment::Right ? slack
                                                          : slack / 2;
  // Text starts at the top of the box, and rows below its bottom edge are dropped.
  const int rows = std::min(out.height, surface->h);
  const int firstX = std::max(0, offsetX);
  const int lastX = std::min(out.width, surface->w + offsetX);
  SDL_LockSurface(surface);
  for (int y = 0; y < rows; ++y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to pixels.
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
    uint8_t* row = &out.rgba[static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4];
    for (int x = firstX; x < lastX; ++x) {
      const uint32_t pixel = source[x - offsetX];
      row[x * 4 + 3] =
          static_cast<uint8_t>((pixel & surface->format->Amask) >> surface->format->Ashift);
    }
  }
  SDL_UnlockSurface(surface);
}

class SdlTextRasterizer : public TextRasterizer {
 public:
  ~SdlTextRasterizer() override {
    // Fonts have to close before TTF_Quit. Entries of fonts that failed to open are null.
    for (auto& [key, font] : fonts_) {
      if (font) TTF_CloseFont(font);
    }
    if (initialized_) TTF_Quit();
  }

  bool rasterize(const Request& request, Image& out) override {
    out = Image();
    TTF_Font* font = openFont(request.fontPath, request.pointSize);
    if (!font) return false;
    // Empty text succeeds with an empty image, but only once the font is known to open.
    if (request.text.empty()) return true;
    const std::string text(request.text);
    // The alignment is state of the cached font, so each request sets it again over what the last
    // one left.
    TTF_SetFontWrappedAlign(font, wrappedAlign(request.alignment));
    // A width of 0 breaks only at the text's own line breaks. Clamping keeps a negative width from
    // turning into a huge unsigned one.
    const Uint32 wrapWidth = static_cast<Uint32>(std::max(0, request.boxWidth));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(),
                                                          SDL_Color{255, 255, 255, 255}, wrapWidth);
    if (!surface) {
      // Text of nothing but line breaks has no width to draw.
      logMessage(LogPriority::Warn, "text", "cannot render \"%s\": %s", text.c_str(),
                 TTF_GetError());
      return true;
    }
    out.width = request.boxWidth > 0 ? request.boxWidth : surface->w;
    out.height = request.boxHeight > 0 ? request.boxHeight : surface->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // copyIntoBox writes alpha alone, so the white and the transparent background must be in place
    // first.
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
      out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
      out.rgba[i + 3] = 0;
    }
    copyIntoBox(surface, request.alignment, out);
    SDL_FreeSurface(surface);
    return true;
  }

 private:
  TTF_Font* openFont(const std::string& path, int pointSize) {
    const auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    // A failed start leaves initialized_ false, so the next font not yet in the map tries again.
    if (!initialized_ && TTF_Init() != 0) {
      logMessage(LogPriority::Error, "text", "cannot start the font library: %s", TTF_GetError());
    } else {
      initialized_ = true;
      font = pointSize > 0 ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
      if (!font)
        logMessage(LogPriority::Error, "text", "cannot open font %s at %d points: %s", path.c_str(),
                   pointSize, pointSize > 0 ? TTF_GetError() : "size too small");
    }
    // Failures are kept too, so each bad font is reported once.
    fonts_[key] = font;
    return font;
  }

  bool initialized_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

// Built on the first call and destroyed at program exit, which is when the fonts close.
TextRasterizer& TextRasterizer::instance() {
  static SdlTextRasterizer rasterizer;
  return rasterizer;
}

}  // namespace engine
