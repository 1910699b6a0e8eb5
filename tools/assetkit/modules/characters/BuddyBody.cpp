/*
 * Draws the boy's pictures from the neck down, each on a fresh canvas painted from back to front,
 * so later shapes hide the ends of earlier ones. The shirt's picture space ties three of them
 * together: the shoulder repeats the shirt's bands, and the neck repeats its collar, both shifted
 * to their own canvases. A change to the band constants or the collar path therefore moves the
 * matching parts together.
 */
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/characters/BuddyParts.h"
#include "modules/characters/LimbParts.h"

namespace buddy {
namespace {
constexpr Rgb kTrainer = Rgb::hex(0xe8374a);
// The shirt's blue bands, in its picture space.
constexpr double kStripeTop = 60, kStripePitch = 70, kStripeHeight = 34;
// The shoulder's picture starts this far below the shirt's top edge.
constexpr double kShoulderTopInShirt = 38;

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void shirtOutline(cairo_t* cr) {
  shape::smoothClosed(cr, {{190, 18},
                           {262, 22},
                           {330, 50},
                           {368, 110},
                           {356, 250},
                           {362, 436},
                           {300, 454},
                           {190, 456},
                           {80, 454},
                           {18, 436},
                           {24, 250},
                           {12, 110},
                           {50, 50},
                           {118, 22}});
}
// The yellow trim of the V neck, in the shirt's picture space.
void collarPath(cairo_t* cr) {
  shape::smoothOpen(cr, {{128, 22}, {190, 58}, {252, 22}});
}

// Two strokes on one path: the 8 wide yellow leaves about 4 of the 16 wide stroke showing on
// either side. The strokes keep the path, so it is cleared at the end.
void collarTrim(cairo_t* cr) {
  collarPath(cr);
  paint::outline(cr, 16);
  paint::outline(cr, 8, palette::kSunshine);
  cairo_new_path(cr);
}
}  // namespace

Canvas shirt() {
  Canvas canvas(380, 460);
  cairo_t* cr = canvas.cr();
  shirtOutline(cr);
  paint::fillVertical(cr, palette::kWhite, palette::kCream.shade(-0.05));
  cairo_save(cr);
  cairo_clip(cr);
  // Bands start at 60, 130, 200, 270, 340 and 410; the last ends at 444, above the hem.
  for (double y = kStripeTop; y < 460; y += kStripePitch) {
    cairo_rectangle(cr, 0, y, 380, kStripeHeight);
    setColour(cr, kShirt);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The clip used up the path, so it is built again, and with the clip gone the outline keeps its
  // outer half.
  shirtOutline(cr);
  paint::highlight(cr, 0.3);
  paint::outline(cr, 6);
  cairo_new_path(cr);
  collarTrim(cr);
  shape::star(cr, 190, 246, 70, 34, 5, 0);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 5});
  return canvas;
}

Canvas shoulder() {
  return limb::shoulderCap(
      160, 100, 72, 44,
      [](cairo_t* cr) {
        paint::fillVertical(cr, palette::kWhite, palette::kWhite.shade(-0.02));
        cairo_save(cr);
        cairo_clip(cr);
        // Starts at 60 - 38 = 22. In the rig this picture's top is at 832 and the shirt's at 870,
        // so both first bands begin at 810.
        for (double y = kStripeTop - kShoulderTopInShirt; y < 100; y += kStripePitch) {
          cairo_rectangle(cr, 0, y, 160, kStripeHeight);
          setColour(cr, kShirt);
          cairo_fill(cr);
        }
        cairo_restore(cr);
      },
      kShirt.shade(-0.3));
}

Canvas neck() {
  Canvas canvas(140, 150);
  cairo_t* cr = canvas.cr();
  // The shirt's picture space, where the collar is drawn.
  cairo_translate(cr, -120, 80);
  // The clip is the area above the V, closed along the canvas's top edge, so the neck can't spill
  // over the shirt's front.
  collarPath(cr);
  cairo_line_to(cr, 260, -80);
  cairo_line_to(cr, 120, -80);
  cairo_close_path(cr);
  cairo_clip(cr);
  limb::neck(cr, 148, -90, 84, 180, 30, 0, kSkin);
  // The trim is centred on the clip's edge and would lose its lower half if the clip stayed.
  cairo_reset_clip(cr);
  collarTrim(cr);
  return canvas;
}

Canvas legs() {
  Canvas canvas(280, 440);
  cairo_t* cr = canvas.cr();
  for (double x : {68.0, 158.0}) {
    shape::roundedBox(cr, x, 120, 56, 270, 24);
    paint::cartoon(cr, kSkin, {.outlineWidth = 5, .gloss = false});
    shape::roundedBox(cr, x - 2, 320, 60, 56, 12);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 5, .gloss = false});
  }
  // The shorts reach down to 180 and cover the legs' tops, which start at 120.
  shape::roundedBox(cr, 34, 4, 212, 176, 30);
  paint::cartoon(cr, kShorts, {.outlineWidth = 6});
  cairo_move_to(cr, 140, 70);
  cairo_line_to(cr, 140, 176);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  // The trainers begin at 376, where the socks end, and hide the legs' ends at 390.
  for (double x : {92.0, 188.0}) {
    shape::roundedBox(cr, x - 64, 376, 128, 60, 28);
    paint::cartoon(cr, kTrainer, {.outlineWidth = 5});
    shape::roundedBox(cr, x - 64, 418, 128, 18, 9);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
  }
  return canvas;
}

}  // namespace buddy
