/*
 * Draws text as a cairo path, so the shared paint functions can rim and shade it like any other
 * shape.
 */
#include "draw/Lettering.h"

#include <cairo-ft.h>

#include <iostream>

#include "draw/Paint.h"

namespace lettering {
namespace {
// Loaded once per run; a missing font falls back to cairo's own sans face so a run still
// finishes, with a line saying so.
cairo_font_face_t* fontFace() {
  static cairo_font_face_t* face = [] {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    // On success the library and face stay open for the rest of the run, because cairo's font face
    // goes on using the FT_Face.
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kFontFile, 0, &ftFace) == 0)
      return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    std::cerr << "assetkit: cannot load font " << kFontFile << ", using sans\n";
    return cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }();
  return face;
}

void selectFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, fontFace());
  cairo_set_font_size(cr, size);
}
}  // namespace

void drawCentred(cairo_t* cr, const std::string& utf8, double cx, double cy, const Style& style) {
  cairo_save(cr);
  selectFont(cr, style.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  // The bearings lead from the pen position to the ink box: a width of 80, a bearing of 4 and cx
  // 100 put the pen at 56 and the ink from 60 to 140.
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                cy - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr, utf8.c_str());
  // Half of the stroke falls inside the letters and is covered by the fill, so rimWidth is what
  // shows.
  if (style.rimWidth > 0) paint::outline(cr, style.rimWidth * 2, style.rim);
  paint::fillVertical(cr, style.top, style.bottom);
  // cairo_restore() leaves the path alone, so it is cleared by hand.
  cairo_new_path(cr);
  cairo_restore(cr);
}

double inkWidth(cairo_t* cr, const std::string& utf8, double size) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  cairo_restore(cr);
  return extents.width;
}

}  // namespace lettering
