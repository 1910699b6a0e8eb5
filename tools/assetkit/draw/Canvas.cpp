/*
 * Owns a cairo image surface together with the context that draws on it. The public constructor
 * and the PNG loader both end in the private constructor, which takes over the surface it is
 * given, and release() gives both handles back. Moving empties the source, so each pair is
 * released once.
 */
#include "draw/Canvas.h"

#include <utility>

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), true) {}

Canvas::Canvas(cairo_surface_t* surface, bool valid)
    : surface_(surface),
      cr_(cairo_create(surface)),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      valid_(valid) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      valid_(other.valid_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  // A self-move would otherwise release the very handles it is about to take.
  if (this != &other) {
    release();
    surface_ = std::exchange(other.surface_, nullptr);
    cr_ = std::exchange(other.cr_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
    valid_ = other.valid_;
  }
  return *this;
}

void Canvas::release() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  // Null handles make a further release do nothing, as when a moved-from canvas is destroyed.
  cr_ = nullptr;
  surface_ = nullptr;
}

Canvas Canvas::fromPngFile(const std::filesystem::path& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // On failure cairo returns an error surface, not null, and it still has to be destroyed.
    cairo_surface_destroy(surface);
    return Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1), false);
  }
  return Canvas(surface, true);
}

std::string Canvas::pngBytes() const {
  std::string bytes;
  cairo_surface_flush(surface_);
  // cairo hands over the PNG in pieces. The callback has to fit a C function pointer and so
  // captures nothing; the string reaches it through the closure argument.
  cairo_surface_write_to_png_stream(
      surface_,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

void Canvas::paintCanvas(const Canvas& other, double x, double y, double scale) {
  cairo_save(cr_);
  // Moving before scaling keeps x and y in this canvas's units: an x of 10 at scale 2 stays 10 and
  // does not become 20.
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, scale, scale);
  cairo_set_source_surface(cr_, other.surface_, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
}
