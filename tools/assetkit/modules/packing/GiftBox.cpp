/*
 * Paints the parts of a gift box, its card and its ribbon onto a cairo context that the caller
 * supplies. The parts share the header's measurements, given with y up, and screenY turns them
 * into cairo's y down, so separately drawn parts line up when stacked. The window stays open but
 * for a thin tint, letting whatever was painted beneath show through. A choice number picks a row
 * of the paper, card or ribbon table. Paths survive paint::outline, so cairo_new_path has to clear
 * them before the next shape.
 */
#include "modules/packing/GiftBox.h"

#include <cmath>
#include <numbers>

#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "modules/cake/CakeShape.h"

namespace giftBox {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kLine = 4;
// The window is wide enough for the cake that the scene drops in at x 343.5, at half size.
constexpr double kWindowLeft = 262, kWindowRight = 420, kWindowBottom = 214, kWindowTop = 358;
// A pale pink baker's box, apart from the wooden table and the cream plates of the rack.
const Rgb kCardboard = palette::kPink.shade(0.55);

// A higher design point gives a smaller result: kTop 368 becomes 592 and kBottom 178 becomes 782.
// Boxes therefore start from their top edge and take a positive height downwards.
double screenY(double y) {
  return kScreenHeight - y;
}

void frontPath(cairo_t* cr) {
  shape::roundedBox(cr, kLeft, screenY(kTop), kRight - kLeft, kTop - kBottom, 8);
}

void windowPath(cairo_t* cr) {
  shape::roundedBox(cr, kWindowLeft, screenY(kWindowTop), kWindowRight - kWindowLeft,
                    kWindowTop - kWindowBottom, 22);
}

// The front face with the window cut out of it.
void frameWithWindow(cairo_t* cr, Rgb colour) {
  // Under the even-odd rule the window, lying inside the front, is enclosed twice and stays
  // unpainted. The rule is part of the context's state and nothing here saves it, so it is set
  // back to winding for later shapes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  frontPath(cr);
  windowPath(cr);
  paint::fillVertical(cr, colour.shade(0.15), colour.shade(-0.1));
  paint::outline(cr, kLine);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Clear film over the window: a faint tint and two streaks of shine.
void film(cairo_t* cr) {
  windowPath(cr);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.12);
  cairo_fill_preserve(cr);
  // The streaks lean 90 to the left on their way down, so the first ends at x 180 to 206, well
  // outside the window's left edge at 262. The clip trims them, and the restore is needed because
  // a clip can otherwise only shrink.
  cairo_save(cr);
  cairo_clip(cr);
  for (auto [x, w] : {std::pair{270.0, 26.0}, {314.0, 10.0}}) {
    cairo_move_to(cr, x, screenY(kWindowTop));
    cairo_line_to(cr, x + w, screenY(kWindowTop));
    cairo_line_to(cr, x + w - 90, screenY(kWindowBottom));
    cairo_line_to(cr, x - 90, screenY(kWindowBottom));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The film and a white frame round the window.
void windowWithFilm(cairo_t* cr) {
  film(cr);
  windowPath(cr);
  // The thinner line runs along the middle of the white one, leaving 1.5 of white showing on
  // either side.
  paint::outline(cr, 5, palette::kWhite);
  paint::outline(cr, 2);
  cairo_new_path(cr);
}

// One top flap turned about its hinge on the box's top edge; `side` -1 is the left flap.
void flap(cairo_t* cr, double side, double angle, Rgb colour) {
  // At 0 degrees the flap reaches outwards from its hinge, at 90 its front edge stands 118 * 0.9 =
  // 106.2 above it, and at 180 the cosine is -1, so the left flap runs from 222 to 340. The right
  // one runs from 458 to 340, and the two meet on the centre line.
  const double a = angle * kPi / 180;
  const double hingeFront = kCentreX + side * (kCentreX - kLeft);
  const double hingeBack = kCentreX + side * (kCentreX - kLeft - kBackInset);
  const double widthFront = kCentreX - kLeft, widthBack = widthFront - kBackInset;
  const double lift = 0.9 * std::sin(a);
  cairo_move_to(cr, hingeFront, screenY(kTop));
  cairo_line_to(cr, hingeBack, screenY(kBackTop));
  cairo_line_to(cr, hingeBack + side * widthBack * std::cos(a),
                screenY(kBackTop + widthBack * lift));
  cairo_line_to(cr, hingeFront + side * widthFront * std::cos(a),
                screenY(kTop + widthFront * lift));
  cairo_close_path(cr);
  paint::fillVertical(cr, colour.shade(angle > 90 ? 0.25 : -0.05), colour.shade(-0.15));
  paint::outline(cr, kLine);
  cairo_new_path(cr);
}

void closedTop(cairo_t* cr, Rgb colour) {
  flap(cr, -1, 180, colour);
  flap(cr, 1, 180, colour);
}

using Pattern = void (*)(cairo_t*, Rgb);

void dots(cairo_t* cr, Rgb) {
  // Rows are 30 apart, so the remainder by 60 alternates: y 192 leaves 12 and starts at 10, y 222
  // leaves 42 and starts at 25, half a step over. The modulus must stay twice the row step. Rows
  // run above the front's top, and wrapped() clips them.
  for (double y = kBottom + 14; y < kBackTop; y += 30)
    for (double x = kLeft + (int(y) % 60 < 30 ? 10 : 25); x < kRight; x += 30)
      shape::ellipse(cr, x, screenY(y), 6, 6);
  cake::setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
}

void stripes(cairo_t* cr, Rgb colour) {
  // Each stripe moves 240 to the right between bottom and top, so the first starts that far left
  // of the box; starting at kLeft would leave the upper left corner bare.
  for (double x = kLeft - 240; x < kRight; x += 36) {
    cairo_move_to(cr, x, screenY(kBottom));
    cairo_line_to(cr, x + 14, screenY(kBottom));
    cairo_line_to(cr, x + 14 + 240, screenY(kBackTop));
    cairo_line_to(cr, x + 240, screenY(kBackTop));
    cairo_close_path(cr);
  }
  cake::setColour(cr, colour.shade(0.45));
  cairo_fill(cr);
}

void starPattern(cairo_t* cr, Rgb) {
  for (double y = kBottom + 20; y < kBackTop; y += 44)
    for (double x = kLeft + (int(y) % 88 < 44 ? 18 : 40); x < kRight; x += 44)
      shape::star(cr, x, screenY(y), 11, 5, 5);
  cake::setColour(cr, palette::kWhite.withAlpha(0.9));
  cairo_fill(cr);
}

void checks(cairo_t* cr, Rgb colour) {
  // Odd rows shift by one 24-point cell. The rectangle grows downwards, so it starts at the cell's
  // upper edge, y + 24.
  for (double y = kBottom; y < kBackTop; y += 24)
    for (double x = kLeft + (int((y - kBottom) / 24) % 2) * 24; x < kRight; x += 48)
      cairo_rectangle(cr, x, screenY(y + 24), 24, 24);
  cake::setColour(cr, colour.shade(0.35).withAlpha(0.8));
  cairo_fill(cr);
}

void rings(cairo_t* cr, Rgb) {
  for (double y = kBottom + 20; y < kBackTop; y += 40)
    for (double x = kLeft + (int(y) % 80 < 40 ? 20 : 40); x < kRight; x += 40)
      shape::ellipse(cr, x, screenY(y), 9, 9);
  paint::outline(cr, 4, palette::kWhite.withAlpha(0.85));
  cairo_new_path(cr);
}

void heartPattern(cairo_t* cr, Rgb) {
  for (double y = kBottom + 20; y < kBackTop; y += 42)
    for (double x = kLeft + (int(y) % 84 < 42 ? 16 : 38); x < kRight; x += 42)
      shape::heart(cr, x, screenY(y), 20);
  cake::setColour(cr, palette::kPink.shade(0.5));
  cairo_fill(cr);
}

// Round the colour wheel, each paper with its own print.
struct Paper {
  Rgb colour;
  Pattern pattern;
};
// The order is the numbering: paper 1 is the first row. All kChoices rows must be filled, since a
// missing one would hold a null pattern that wrapped() calls.
constexpr Paper kPapers[kChoices] = {
    {palette::kCherry, dots}, {palette::kTangerine, stripes}, {palette::kSunshine, starPattern},
    {palette::kLeaf, checks}, {palette::kOcean, rings},       {palette::kGrape, heartPattern}};

using Motif = void (*)(cairo_t*, double, double, double);

void heartMotif(cairo_t* cr, double x, double y, double s) {
  shape::heart(cr, x, y, s);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 2.5});
}
void starMotif(cairo_t* cr, double x, double y, double s) {
  shape::star(cr, x, y, s * 0.55, s * 0.25, 5);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 2.5});
}
void balloonMotif(cairo_t* cr, double x, double y, double s) {
  // The string comes first so that the balloon, reaching down to y + 0.33 s, covers its upper end
  // at y + 0.3 s.
  shape::smoothOpen(cr, {{x, y + s * 0.3}, {x - 4, y + s * 0.5}, {x + 2, y + s * 0.7}});
  paint::outline(cr, 2, palette::kOutline);
  cairo_new_path(cr);
  shape::ellipse(cr, x, y - s * 0.05, s * 0.32, s * 0.38);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 2.5});
}
void flowerMotif(cairo_t* cr, double x, double y, double s) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    shape::ellipse(cr, x + s * 0.24 * std::sin(a), y - s * 0.24 * std::cos(a), s * 0.17, s * 0.17);
  }
  paint::cartoon(cr, palette::kBubblegum, {.outlineWidth = 2.5});
  shape::ellipse(cr, x, y, s * 0.14, s * 0.14);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 2});
}
void cakeMotif(cairo_t* cr, double x, double y, double s) {
  cake::miniCake(cr, x, y + s * 0.42, s, 1, 2, 2);
}
void smileMotif(cairo_t* cr, double x, double y, double s) {
  shape::ellipse(cr, x, y, s * 0.42, s * 0.42);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 2.5});
  shape::ellipse(cr, x - s * 0.14, y - s * 0.1, 2.5, 3.5);
  shape::ellipse(cr, x + s * 0.14, y - s * 0.1, 2.5, 3.5);
  cake::setColour(cr, palette::kOutline);
  cairo_fill(cr);
  // With y down, angles grow clockwise, so this arc passes through the bottom of the circle and
  // curves as a smile.
  cairo_arc(cr, x, y + s * 0.02, s * 0.22, 0.2 * kPi, 0.8 * kPi);
  paint::outline(cr, 2.5);
  cairo_new_path(cr);
}

// Round the colour wheel, each with its own picture on the front.
struct CardLook {
  Rgb colour;
  Motif motif;
};
const CardLook kCards[kChoices] = {{palette::kPink, heartMotif},
                                   {palette::kSunshine, starMotif},
                                   {palette::kMint, balloonMotif},
                                   {palette::kSky, flowerMotif},
                                   {palette::kGrape.shade(0.4), cakeMotif},
                                   {palette::kTangerine, smileMotif}};

enum class Knot { round, heart, star };
// Round the colour wheel, each with its own bow: two, three or four loops, and its knot.
struct RibbonLook {
  Rgb colour;
  int loops;
  Knot knot;
  bool curls;
};
constexpr RibbonLook kRibbons[kChoices] = {
    {palette::kGold, 2, Knot::round, false},  {palette::kBubblegum, 2, Knot::heart, true},
    {palette::kMint, 3, Knot::round, true},   {palette::kSky, 4, Knot::star, false},
    {palette::kGrape, 3, Knot::heart, false}, {palette::kCherry, 4, Knot::round, true}};

void strap(cairo_t* cr, double x, Rgb colour) {
  cairo_rectangle(cr, x - 9, screenY(kTop), 18, kTop - kBottom);
  paint::fillVertical(cr, colour.shade(0.2), colour.shade(-0.1));
  paint::outline(cr, 3);
  cairo_new_path(cr);
}
}  // namespace

void inside(cairo_t* cr) {
  cairo_move_to(cr, kLeft, screenY(kBottom));
  cairo_line_to(cr, kRight, screenY(kBottom));
  cairo_line_to(cr, kRight, screenY(kTop));
  cairo_line_to(cr, kRight - kBackInset, screenY(kBackTop));
  cairo_line_to(cr, kLeft + kBackInset, screenY(kBackTop));
  cairo_line_to(cr, kLeft, screenY(kTop));
  cairo_close_path(cr);
  paint::fillVertical(cr, kCardboard.shade(-0.12), palette::kCaramel.shade(0.35));
  paint::outline(cr, kLine);
  cairo_new_path(cr);
  // Where the back wall meets the sides, so the inside reads as a hollow.
  cairo_move_to(cr, kLeft + kBackInset, screenY(kBackTop));
  cairo_line_to(cr, kLeft + kBackInset, screenY(kBottom + 24));
  cairo_line_to(cr, kRight - kBackInset, screenY(kBottom + 24));
  cairo_line_to(cr, kRight - kBackInset, screenY(kBackTop));
  paint::outline(cr, 2.5, palette::kCaramel.shade(-0.1));
  cairo_new_path(cr);
}

void front(cairo_t* cr, double flapAngle) {
  paint::softShadow(cr, kCentreX, screenY(kBottom) - 2, 140, 14);
  frameWithWindow(cr, kCardboard);
  windowWithFilm(cr);
  flap(cr, -1, flapAngle, kCardboard);
  flap(cr, 1, flapAngle, kCardboard);
}

void wrapped(cairo_t* cr, int n) {
  // Numbers start at 1 and wrap round, so 7 gives paper 1 again. Zero or less would give a
  // negative index, so n must be at least 1; card, bow and ribbon index the same way.
  const Paper& paper = kPapers[(n - 1) % kChoices];
  frameWithWindow(cr, paper.colour);
  cairo_save(cr);
  // The clip takes the fill rule in force, so even-odd keeps the print off the window as well as
  // inside the front. The restore brings back both the clip and the rule.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  frontPath(cr);
  windowPath(cr);
  cairo_clip(cr);
  paper.pattern(cr, paper.colour);
  cairo_restore(cr);
  // The print has covered the inner half of the front's outline, so that line is drawn again.
  frontPath(cr);
  paint::highlight(cr, 0.2);
  paint::outline(cr, kLine);
  cairo_new_path(cr);
  windowWithFilm(cr);
  closedTop(cr, paper.colour);
}

void card(cairo_t* cr, int n) {
  const CardLook& look = kCards[(n - 1) % kChoices];
  cairo_save(cr);
  cairo_translate(cr, kCardX, screenY(kCardY));
  cairo_rotate(cr, -0.14);
  // The back leaf goes first, set 4 right and 2 down and 4 wider than the front one, so a strip of
  // it shows at the right and bottom edges.
  shape::roundedBox(cr, -36, -30, 76, 62, 6);
  paint::cartoon(cr, look.colour.shade(-0.15), {.outlineWidth = 3, .gloss = false});
  shape::roundedBox(cr, -40, -32, 72, 62, 6);
  paint::fillVertical(cr, palette::kWhite, look.colour.shade(0.6));
  paint::outline(cr, 3);
  cairo_new_path(cr);
  shape::roundedBox(cr, -34, -26, 60, 50, 4);
  paint::outline(cr, 2.5, look.colour);
  cairo_new_path(cr);
  look.motif(cr, -4, -2, 42);
  cairo_restore(cr);
}

void bow(cairo_t* cr, int n, double cx, double cy, double scale) {
  const RibbonLook& look = kRibbons[(n - 1) % kChoices];
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 4, 4);
    if (look.curls)
      cairo_curve_to(cr, side * 30, 10, side * 20, 26, side * 46, 24);
    else
      cairo_line_to(cr, side * 42, 22);
    cairo_line_to(cr, side * 34, 32);
    cairo_line_to(cr, side * 2, 10);
    cairo_close_path(cr);
    paint::cartoon(cr, look.colour.shade(-0.1), {.outlineWidth = 3});
  }
  for (int i = 0; i < look.loops; ++i) {
    // Two loops lean 37.5 degrees to either side. More are spread evenly from -82.5 to 82.5: three
    // at -82.5, 0 and 82.5, four at -82.5, -27.5, 27.5 and 82.5. The division needs at least two
    // loops.
    const double turn =
        (look.loops == 2 ? (i == 0 ? -0.5 : 0.5) : -1.1 + 2.2 * i / (look.loops - 1)) * kPi / 2.4;
    cairo_save(cr);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -44, -50, 44, -50, 0, 0);
    // Cairo keeps the path where it was placed, so the loop stays turned after the restore while
    // its paint is applied in the bow's upright frame.
    cairo_restore(cr);
    paint::cartoon(cr, look.colour, {.outlineWidth = 3});
  }
  switch (look.knot) {
    case Knot::round:
      shape::ellipse(cr, 0, -2, 9, 8);
      break;
    case Knot::heart:
      shape::heart(cr, 0, -2, 20);
      break;
    case Knot::star:
      shape::star(cr, 0, -2, 12, 5.5, 5);
      break;
  }
  paint::cartoon(cr, look.colour.shade(0.3), {.outlineWidth = 3});
  cairo_restore(cr);
}

void ribbon(cairo_t* cr, int n) {
  const Rgb colour = kRibbons[(n - 1) % kChoices].colour;
  // The straps cover x 233 to 251 and 429 to 447, leaving the window between 262 and 420 clear.
  strap(cr, kLeft + 20, colour);
  strap(cr, kRight - 20, colour);
  cairo_rectangle(cr, kLeft + 11, screenY(kTop + 8), kRight - kLeft - 22, 16);
  cairo_move_to(cr, kCentreX - 10, screenY(kTop));
  cairo_line_to(cr, kCentreX + 10, screenY(kTop));
  cairo_line_to(cr, kCentreX + 9, screenY(kBackTop));
  cairo_line_to(cr, kCentreX - 9, screenY(kBackTop));
  cairo_close_path(cr);
  paint::cartoon(cr, colour, {.outlineWidth = 3, .gloss = false});
  bow(cr, n, kCentreX, screenY(kBackTop + 4), 1.2);
}

}  // namespace giftBox
