/*
 * Draws the house-ad panel's own pictures with cairo: an ad, a badge icon, a frame for that icon
 * and an underlined link. Each picture function makes a canvas of fixed size, draws on it from
 * back to front and returns it, so nothing is shared between calls. The ad and the badge icon use
 * the same ice cream at different sizes.
 */
#include "modules/panels/AdPanelArt.h"

#include "draw/Buttons.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/panels/PanelArt.h"

namespace panels {
namespace {
// (cx, cy) is the middle of the cone's rim, and size / 100 scales the shape but not its outlines.
// The cherry's top is 120 units above the rim and the tip 110 below: at size 42 about cy = 62 that
// is roughly 12 to 108, inside the badge's box.
void iceCream(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 100;
  cairo_move_to(cr, cx - 42 * s, cy);
  cairo_line_to(cr, cx + 42 * s, cy);
  cairo_line_to(cr, cx, cy + 110 * s);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = 5});
  const Rgb scoops[] = {palette::kPink, palette::kMint, palette::kCream};
  for (int i = 0; i < 3; ++i) {
    shape::blob(cr, cx + (i - 1) * 30 * s, cy - (i == 1 ? 58 : 22) * s, 40 * s, 36 * s, 5, 0.08, i);
    paint::cartoon(cr, scoops[i], {.outlineWidth = 5});
  }
  shape::ellipse(cr, cx, cy - 104 * s, 16 * s, 16 * s);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
}
}  // namespace

Canvas houseAd() {
  Canvas canvas = card(520, 720, palette::kSky, "NEW GAME!", {}, 0);
  cairo_t* cr = canvas.cr();
  paint::glow(cr, 260, 330, 190, palette::kSunshine.withAlpha(0.6));
  iceCream(cr, 260, 330, 150);
  lettering::drawCentred(cr, "Ice Cream Party", 260, 528,
                         {.size = 44,
                          .top = palette::kBubblegum.shade(0.3),
                          .bottom = palette::kBubblegum,
                          .rimWidth = 6});
  buttons::pillBase(cr, 130, 580, 260, 80, palette::kMint);
  lettering::drawCentred(cr, "PLAY NOW", 260, 616, {.size = 34, .rimWidth = 5});
  return canvas;
}

Canvas newAppsIcon() {
  Canvas canvas(120, 120);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 6, 6, 108, 108, 26);
  paint::cartoon(cr, palette::kGrape, {.outlineWidth = 5});
  iceCream(cr, 60, 62, 42);
  return canvas;
}

Canvas newAppsFrame() {
  Canvas canvas(150, 150);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 10, 10, 130, 130, 32);
  // The narrower stroke over the wider one leaves a 3 unit rim on both sides, (14 - 8) / 2. The
  // middle stays unfilled so that the icon underneath shows.
  paint::outline(cr, 14, palette::kOutline);
  paint::outline(cr, 8, palette::kSunshine);
  cairo_new_path(cr);
  shape::roundedBox(cr, 36, 0, 78, 32, 16);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
  lettering::drawCentred(cr, "NEW", 75, 16, {.size = 20, .rimWidth = 3});
  return canvas;
}

Canvas privacyLink() {
  Canvas canvas(340, 56);
  cairo_t* cr = canvas.cr();
  const lettering::Style link{
      .size = 30, .top = palette::kOcean, .bottom = palette::kOcean, .rimWidth = 0};
  // Measured with the same text and size as it is drawn, so that the centred text starts at 30 and
  // the underline ends with it: a width of 200 gives centre 130 and a line from 30 to 230.
  const double width = lettering::inkWidth(cr, "Privacy Policy", link.size);
  lettering::drawCentred(cr, "Privacy Policy", 30 + width / 2, 24, link);
  cairo_move_to(cr, 30, 46);
  cairo_line_to(cr, 30 + width, 46);
  paint::outline(cr, 3, palette::kOcean);
  cairo_new_path(cr);
  return canvas;
}

}  // namespace panels
