/*
 * Reads PNG files with libpng's simplified interface in two stages: beginReading parses the
 * header, then the caller either frees the image once it has the size or finishes it for the
 * pixels. When a read fails, libpng's message goes into error.
 */
#include "engine/platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr size_t kSignatureSize = 8;

// The header read; finish or free it afterwards.
bool beginReading(const std::string& path, png_image& image, std::string& error) {
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

bool isPngFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_byte signature[kSignatureSize];
  // A file shorter than eight bytes fails here, before the compare could look at bytes that were
  // not filled.
  const bool read = std::fread(signature, 1, kSignatureSize, file) == kSignatureSize;
  std::fclose(file);
  return read && png_sig_cmp(signature, 0, kSignatureSize) == 0;
}

bool readPngSize(const std::string& path, int& width, int& height, std::string& error) {
  png_image image;
  if (!beginReading(path, image, error)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  png_image_free(&image);
  return true;
}

bool decodePngFile(const std::string& path, Image& out, std::string& error) {
  png_image image;
  if (!beginReading(path, image, error)) return false;
  // Set before PNG_IMAGE_SIZE, which works from the format: four bytes a pixel, so 10x5 takes 200
  // bytes.
  image.format = PNG_FORMAT_RGBA;
  Image decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  decoded.findTraits();
  // Moved in last, so a failed read leaves the caller's picture as it was.
  out = std::move(decoded);
  return true;
}

}  // namespace engine
