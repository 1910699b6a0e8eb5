#include <array>
#include <vector>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cleaning/Wardrobe.h"

namespace wardrobe {
namespace {
using Crown = std::array<shape::Point, 12>;

// The crown as a flat, empty cloth lying on the band and as a full, three-lobed puff.
constexpr Crown kFlat = {{{36, 194},
                          {16, 178},
                          {26, 160},
                          {60, 150},
                          {92, 152},
                          {112, 144},
                          {150, 142},
                          {172, 150},
                          {206, 150},
                          {242, 162},
                          {250, 180},
                          {224, 194}}};
constexpr Crown kFull = {{{36, 194},
                          {8, 140},
                          {14, 80},
                          {52, 40},
                          {92, 46},
                          {112, 14},
                          {150, 10},
                          {170, 42},
                          {208, 36},
                          {246, 78},
                          {252, 140},
                          {224, 194}}};

void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void crownPath(cairo_t* cr, double filled) {
  std::vector<shape::Point> points;
  for (std::size_t i = 0; i < kFull.size(); ++i)
    points.push_back({kFlat[i].x + (kFull[i].x - kFlat[i].x) * filled,
                      kFlat[i].y + (kFull[i].y - kFlat[i].y) * filled});
  shape::smoothClosed(cr, points);
}

// A crown of five points instead of the puff, for the purple cap.
void zigzagCrownPath(cairo_t* cr) {
  cairo_move_to(cr, 34, 196);
  cairo_line_to(cr, 14, 40);
  cairo_line_to(cr, 70, 110);
  cairo_line_to(cr, 100, 20);
  cairo_line_to(cr, 130, 100);
  cairo_line_to(cr, 160, 20);
  cairo_line_to(cr, 190, 110);
  cairo_line_to(cr, 246, 40);
  cairo_line_to(cr, 226, 196);
  cairo_close_path(cr);
}

// The band curves down a little in the middle, as it wraps round the head.
void bandPath(cairo_t* cr) {
  cairo_move_to(cr, 28, 184);
  cairo_curve_to(cr, 90, 196, 170, 196, 232, 184);
  cairo_line_to(cr, 236, 216);
  cairo_curve_to(cr, 170, 232, 90, 232, 24, 216);
  cairo_close_path(cr);
}

void pleats(cairo_t* cr, double filled, double line) {
  const double top = 190 - 120 * filled;
  for (double x : {90.0, 130.0, 170.0}) {
    const double lean = (x - 130) * 0.35;
    shape::smoothOpen(cr, {{x, 190}, {x + lean * 0.5, (190 + top) / 2}, {x + lean, top}});
  }
  paint::outline(cr, line * 0.6, palette::kOutline.withAlpha(0.35));
  cairo_new_path(cr);
}

// The cap's slot on the cook is fixed; squeezed a little towards the top of its box, the band
// sits on the fringe instead of over the brows.
void fitToHead(cairo_t* cr) {
  cairo_translate(cr, 0, 10);
  cairo_scale(cr, 1, 0.87);
  cairo_translate(cr, 0, -10);
}

void band(cairo_t* cr, Rgb colour, double line) {
  bandPath(cr);
  paint::cartoon(cr, colour, {.outlineWidth = line});
}

void dots(cairo_t* cr, Rgb colour) {
  for (auto [x, y] : {std::pair{60.0, 110.0},
                      {110.0, 60.0},
                      {160.0, 120.0},
                      {200.0, 70.0},
                      {120.0, 150.0},
                      {214.0, 150.0},
                      {46.0, 160.0}})
    shape::ellipse(cr, x, y, 14, 14);
  setColour(cr, colour);
  cairo_fill(cr);
}

void stripes(cairo_t* cr, double line) {
  cairo_save(cr);
  crownPath(cr, 1);
  cairo_clip(cr);
  for (double x : {46.0, 106.0, 166.0, 226.0}) {
    cairo_move_to(cr, x - 10, 196);
    cairo_line_to(cr, x + 14, 0);
    cairo_line_to(cr, x + 38, 0);
    cairo_line_to(cr, x + 14, 196);
    cairo_close_path(cr);
  }
  paint::fillVertical(cr, palette::kWhite, palette::kCream);
  paint::outline(cr, line * 0.5, palette::kOutline.withAlpha(0.5));
  cairo_new_path(cr);
  cairo_restore(cr);
}

struct CapLook {
  Rgb crown;
  Rgb band;
};

// Around the colour wheel: red, yellow, green, blue, purple, pink.
constexpr CapLook kLooks[kChoices] = {
    {palette::kCherry, palette::kWhite},   {palette::kSunshine, palette::kTangerine},
    {palette::kMint, palette::kLeaf},      {palette::kSky, palette::kOcean},
    {palette::kGrape, palette::kSunshine}, {palette::kPink, palette::kBubblegum}};
}  // namespace

void chefHat(cairo_t* cr, double filled, double line) {
  fitToHead(cr);
  crownPath(cr, filled);
  paint::cartoon(cr, palette::kWhite.shade(-0.02), {.outlineWidth = line});
  pleats(cr, filled, line);
  band(cr, palette::kWhite.shade(-0.06), line);
}

// Each cap has its own mark besides its colour: dots, a star, stripes, a pompom, a crown of
// points, a heart.
void cap(cairo_t* cr, int n, double line) {
  const CapLook& look = kLooks[(n - 1) % kChoices];
  fitToHead(cr);
  const paint::Style crownStyle{.outlineWidth = line};
  if (n == 5) {
    zigzagCrownPath(cr);
    paint::cartoon(cr, look.crown, crownStyle);
    for (double x : {14.0, 100.0, 160.0, 246.0}) shape::ellipse(cr, x, 34, 14, 14);
    paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.8});
  } else {
    crownPath(cr, 1);
    paint::cartoon(cr, look.crown, crownStyle);
  }
  if (n == 1) dots(cr, palette::kWhite);
  if (n == 3) stripes(cr, line);
  if (n == 6) {
    shape::heart(cr, 130, 104, 92);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8});
  }
  if (n == 4) {
    shape::ellipse(cr, 140, 26, 24, 24);
    paint::cartoon(cr, palette::kWhite, {.outlineWidth = line * 0.8});
  }
  if (n != 5) pleats(cr, 1, line);
  band(cr, look.band, line);
  if (n == 2) {
    shape::star(cr, 130, 206, 30, 13, 5);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = line * 0.7});
  }
}

}  // namespace wardrobe
