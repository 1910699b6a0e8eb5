/*
 * Draws the building blocks of the overlay panels. Other panel code passes in sizes, colours and
 * texts and gets back a finished canvas, on which it may draw further, as the house ad does with a
 * card. Positions inside a picture are worked out from its width and height, with y growing
 * downwards, while margins and most stroke widths are fixed.
 */
#include "modules/panels/PanelArt.h"

#include "draw/Buttons.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"

namespace panels {
namespace {
constexpr Rgb kInk = Rgb::hex(0x5a3524);
}  // namespace

Canvas shade() {
  Canvas canvas(640, 960);
  // Fully opaque; how dark the screen gets is set by the opacity the scenes give this picture.
  cairo_set_source_rgb(canvas.cr(), 0, 0, 0);
  cairo_paint(canvas.cr());
  return canvas;
}

// Text is not wrapped here, so the caller splits it. Lines follow 40 apart from firstLineY: four
// lines from 150 land at 150, 190, 230 and 270. An empty heading or list simply draws nothing.
Canvas card(int width, int height, Rgb border, const std::string& heading,
            const std::vector<std::string>& lines, double firstLineY) {
  Canvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  const double w = width, h = height;
  paint::softShadow(cr, w / 2, h - 16, w / 2 - 10, 18, 0.3);
  shape::roundedBox(cr, 8, 8, w - 16, h - 24, 44);
  paint::cartoon(cr, border, {.outlineWidth = 6});
  shape::roundedBox(cr, 30, 30, w - 60, h - 68, 30);
  paint::fillVertical(cr, palette::kCream.shade(0.4), palette::kCream);
  paint::outline(cr, 4, border.shade(-0.3));
  cairo_new_path(cr);
  // Bit 0 of i picks right or left, and i < 2 the top, which puts a star on each corner of the
  // cream field. On a 520 x 720 card the last one is at (490, 682).
  for (int i = 0; i < 4; ++i) {
    const double x = i % 2 ? w - 30 : 30, y = i < 2 ? 30 : h - 38;
    shape::star(cr, x, y, 18, 8, 5);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 4});
  }
  if (!heading.empty())
    lettering::drawCentred(
        cr, heading, w / 2, 78,
        {.size = 46, .top = border.shade(0.3), .bottom = border.shade(-0.1), .rimWidth = 6});
  double y = firstLineY;
  for (const std::string& line : lines) {
    bodyText(cr, line, w / 2, y, 27);
    y += 40;
  }
  return canvas;
}

Canvas closeCross() {
  Canvas canvas(84, 84);
  cairo_t* cr = canvas.cr();
  buttons::roundBase(cr, 42, 41, 34, palette::kCherry);
  // Both bars form one path, so the wide stroke lies wholly under the white one and no rim cuts
  // across the middle.
  cairo_move_to(cr, 30, 29);
  cairo_line_to(cr, 54, 53);
  cairo_move_to(cr, 54, 29);
  cairo_line_to(cr, 30, 53);
  paint::outline(cr, 15);
  paint::outline(cr, 8, palette::kWhite);
  cairo_new_path(cr);
  return canvas;
}

// The lettering follows the height alone, 0.42 of it, so the width must be chosen to hold the
// label. The base keeps 6 free at the sides, 4 above and 10 below.
Canvas pillButton(int width, int height, Rgb colour, const std::string& label) {
  Canvas canvas(width, height);
  buttons::pillBase(canvas.cr(), 6, 4, width - 12, height - 14, colour);
  lettering::drawCentred(canvas.cr(), label, width / 2.0, (height - 10) / 2.0,
                         {.size = height * 0.42, .rimWidth = 5});
  return canvas;
}

void bodyText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size) {
  lettering::drawCentred(cr, utf8, cx, cy,
                         {.size = size, .top = kInk, .bottom = kInk, .rimWidth = 0});
}

}  // namespace panels
