/*
 * Turns picture files and bytes into the renderer's RGBA rows, and writes such rows as PNG. The
 * decodeImageFile that takes an error string accepts PNG only and logs nothing; the shorter one
 * sends other formats through SDL_image and fromSurface, and logs its failures. Pictures in memory
 * take the SDL_image way whatever their format.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// Takes over the surface and frees it on success and failure alike. Null is accepted, so the
// result of a failed load can be passed straight in; out is untouched when this returns false.
bool fromSurface(SDL_Surface* surface, Image& out) {
  if (!surface) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Row by row, because SDL may pad rows: three pixels are 12 bytes, but the pitch could be 16.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&out.rgba[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  out.findTraits();
  return true;
}

}  // namespace

bool decodeImageFile(const std::string& path, Image& out, std::string& error) {
  if (!isPngFile(path)) {
    error = "no PNG file there";
    return false;
  }
  return decodePngFile(path, out, error);
}

bool decodeImageFile(const std::string& path, Image& out) {
  std::string error;
  // Nearly every picture is a PNG, which libpng writes straight into our layout.
  const bool decoded =
      isPngFile(path) ? decodePngFile(path, out, error) : fromSurface(IMG_Load(path.c_str()), out);
  if (!decoded) {
    // Only the libpng way fills error; after a failure in SDL it is still empty.
    if (error.empty()) error = IMG_GetError();
    logMessage(LogPriority::Error, "images", "cannot decode %s: %s", path.c_str(), error.c_str());
  }
  return decoded;
}

bool readImageSize(const std::string& path, int& width, int& height) {
  std::string error;
  return isPngFile(path) && readPngSize(path, width, height, error);
}

bool decodeImageMemory(const void* data, size_t size, Image& out) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close the stream, also when loading fails, so it must not be closed
  // here.
  if (!stream || !fromSurface(IMG_Load_RW(stream, 1), out)) {
    logMessage(LogPriority::Error, "images", "cannot decode image data: %s", IMG_GetError());
    return false;
  }
  return true;
}

bool encodePngFile(const Image& image, const std::string& path) {
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) *
                                               static_cast<size_t>(image.height) * 4) {
    logMessage(LogPriority::Error, "images", "cannot write %s: no pixels of %dx%d", path.c_str(),
               image.width, image.height);
    return false;
  }
  // The surface borrows the image's pixels without copying, so freeing it leaves them alone.
  // Saving only reads them, which is why the const can be cast away.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved)
    logMessage(LogPriority::Error, "images", "cannot write %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
