#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

// A transparent ARGB image with its cairo context: what every drawing is made on.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Reads a PNG; an unreadable file gives an empty 1 x 1 canvas and isValid() false.
  static Canvas fromPngFile(const std::filesystem::path& path);

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isValid() const { return valid_; }

  std::string pngBytes() const;
  // Paints another canvas with its top-left corner at (x, y), scaled by the factor.
  void paintCanvas(const Canvas& other, double x, double y, double scale = 1);

 private:
  Canvas(cairo_surface_t* surface, bool valid);
  void release();

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool valid_ = true;
};
