/*
 * Writes a complete sample promotion: two rule texts, a privacy page, a house ad and two icon
 * sheets. The app number, 0 to 3, ties it together: it picks the tile's colour and label, the
 * emblem and the place on a sheet, and it follows the order of the identifiers in the rules.
 * Pictures are built up from emblem to icon to sheet or ad, with measures given as fractions of
 * the size, so one drawing serves several sizes.
 */
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

#include "draw/Buttons.h"
#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

// A promotion as the maker's server would serve it, for the desktop runner's local server.
// It sits beside the game's data, not in it, since the game itself never ships it.
namespace {

// Relative to the output's root, one level up, which is what keeps these files beside the game's
// data.
constexpr const char* kFolder = "../samples/promotion/";

// "{server}" is replaced by the serving address, which is known only when the runner starts.
constexpr const char* kRules =
    "houseAd=on|privacy=off|useCase=2|load=5|show=1|"
    "newApps=com.vexmorrow.sample.donuts,com.vexmorrow.sample.pizza,"
    "com.vexmorrow.sample.juice,com.vexmorrow.sample.cookies|"
    "newAppsImage={server}/sample/newApps.png|houseAdLink=com.vexmorrow.sample.donuts|"
    "houseAdImage={server}/sample/houseAd.png";
// The identifiers stand in the order of the sheet's icons, so reordering one means reordering the
// other as well as kApps.
constexpr const char* kExitRules =
    "<ids>com.vexmorrow.sample.donuts,com.vexmorrow.sample.pizza,com.vexmorrow.sample.juice,"
    "com.vexmorrow.sample.cookies</ids><img>{server}/sample/exitApps.png</img>";
constexpr const char* kPrivacyPage = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Privacy policy (sample)</title></head>
<body>
<h1>Privacy policy</h1>
<p>This is the sample privacy page served by the desktop runner. A release build links to the
maker's own page instead.</p>
</body>
</html>
)";

// What tells one tile from another apart from its emblem, which is chosen by the same index in
// emblem().
struct AppIcon {
  Rgb colour;
  const char* label;
};

// The same four apps, in the order of their identifiers, on both sheets.
const AppIcon kApps[] = {{palette::kBubblegum, "Donuts"},
                         {palette::kTangerine, "Pizza"},
                         {palette::kMint, "Juice"},
                         {palette::kCaramel, "Cookies"}};

// Passes the alpha on too, which the half-clear white of the juice glass relies on.
void setColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// Small round dots of one colour, at offsets given in emblem sizes from the centre.
void dots(cairo_t* cr, double cx, double cy, double size, double radius, Rgb colour,
          std::initializer_list<std::pair<double, double>> offsets) {
  // The dots gather in one path and are filled together. Offsets are multiplied by size, but
  // radius is not, so the caller scales it: a dx of 0.1 at size 192 is 19.2 to the right.
  for (auto [dx, dy] : offsets) shape::ellipse(cr, cx + dx * size, cy + dy * size, radius, radius);
  setColour(cr, colour);
  cairo_fill(cr);
}

// A donut with icing and sprinkles.
void donut(cairo_t* cr, double cx, double cy, double size) {
  shape::ellipse(cr, cx, cy, size * 0.34, size * 0.3);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = size / 30});
  shape::blob(cr, cx, cy - size * 0.02, size * 0.29, size * 0.24, 7, 0.1);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = size / 36});
  // Steps of 0.8 radians take eight sprinkles almost once round, the last at 5.6 of about 6.28.
  // The separate turn of 1.1 keeps them from all pointing outwards.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx + size * 0.2 * std::cos(i * 0.8), cy + size * 0.16 * std::sin(i * 0.8));
    cairo_rotate(cr, i * 1.1);
    shape::roundedBox(cr, -size * 0.03, -size * 0.01, size * 0.06, size * 0.02, size * 0.01);
    setColour(cr, i % 2 ? palette::kSky : palette::kSunshine);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The hole comes last, as a darker patch over the icing rather than an opening, and needs no
  // gloss since it should look sunken.
  shape::ellipse(cr, cx, cy, size * 0.08, size * 0.07);
  paint::cartoon(cr, palette::kCaramel.shade(-0.2), {.outlineWidth = size / 40, .gloss = false});
}

// A slice of pizza, point down, with its crust on top and pepperoni.
void pizza(cairo_t* cr, double cx, double cy, double size) {
  cairo_move_to(cr, cx, cy + size * 0.36);
  cairo_line_to(cr, cx - size * 0.32, cy - size * 0.22);
  cairo_line_to(cr, cx + size * 0.32, cy - size * 0.22);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = size / 30});
  // Drawn after the slice to hide its straight top edge: the crust reaches down to 0.19 above the
  // centre, the slice up to 0.22.
  shape::roundedBox(cr, cx - size * 0.36, cy - size * 0.32, size * 0.72, size * 0.13, size * 0.06);
  paint::cartoon(cr, palette::kCaramel, {.outlineWidth = size / 30});
  // The first pair is spelled out because it gives the list its element type; bare braces alone
  // would leave nothing to deduce it from.
  for (auto [dx, dy] : {std::pair{-0.12, -0.08}, {0.1, -0.06}, {0.0, 0.12}}) {
    shape::ellipse(cr, cx + dx * size, cy + dy * size, size * 0.065, size * 0.065);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = size / 45, .gloss = false});
  }
}

// A glass of orange juice with a straw and a slice of orange on its rim.
void juice(cairo_t* cr, double cx, double cy, double size) {
  // The straw goes first so that the glass and the juice cover its lower end, which starts below
  // the rim.
  cairo_move_to(cr, cx + size * 0.06, cy - size * 0.12);
  cairo_line_to(cr, cx + size * 0.2, cy - size * 0.4);
  paint::outline(cr, size / 14);
  paint::outline(cr, size / 26, palette::kCherry);
  cairo_new_path(cr);
  // The outline is needed twice, since cairo_fill clears the path: once for the pale body under
  // the juice, and once for the shine and the rim over it.
  auto glass = [&] {
    cairo_move_to(cr, cx - size * 0.22, cy - size * 0.26);
    cairo_line_to(cr, cx + size * 0.22, cy - size * 0.26);
    cairo_line_to(cr, cx + size * 0.17, cy + size * 0.36);
    cairo_line_to(cr, cx - size * 0.17, cy + size * 0.36);
    cairo_close_path(cr);
  };
  glass();
  setColour(cr, palette::kWhite.withAlpha(0.85));
  cairo_fill(cr);
  // The juice's surface lies below the rim, where the tapering glass is about 0.21 wide to either
  // side; 0.205 keeps the juice just inside. Its lower corners are those of the glass.
  cairo_move_to(cr, cx - size * 0.205, cy - size * 0.14);
  cairo_line_to(cr, cx + size * 0.205, cy - size * 0.14);
  cairo_line_to(cr, cx + size * 0.17, cy + size * 0.36);
  cairo_line_to(cr, cx - size * 0.17, cy + size * 0.36);
  cairo_close_path(cr);
  paint::fillVertical(cr, palette::kTangerine.shade(0.2), palette::kTangerine);
  cairo_new_path(cr);
  glass();
  paint::highlight(cr, 0.4);
  paint::outline(cr, size / 30);
  cairo_new_path(cr);
  // Close to the glass's upper left corner, so the slice seems to sit on the rim.
  const double ox = cx - size * 0.2, oy = cy - size * 0.27;
  cairo_new_path(cr);
  // cairo_arc joins its start to a current point if there is one, so the path has to be empty here
  // or a stray line would appear.
  cairo_arc(cr, ox, oy, size * 0.12, 0, 2 * std::numbers::pi);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = size / 36, .gloss = false});
  cairo_arc(cr, ox, oy, size * 0.08, 0, 2 * std::numbers::pi);
  setColour(cr, palette::kSunshine);
  cairo_fill(cr);
}

// A round cookie with chocolate chips.
void cookie(cairo_t* cr, double cx, double cy, double size) {
  // The chips below stay within about 0.26 of the centre, well inside this edge.
  shape::blob(cr, cx, cy, size * 0.34, size * 0.33, 9, 0.05);
  paint::cartoon(cr, palette::kCaramel.shade(0.2), {.outlineWidth = size / 30});
  dots(cr, cx, cy, size, size * 0.045, palette::kChocolate,
       {{-0.14, -0.12}, {0.1, -0.16}, {0.16, 0.06}, {-0.04, 0.04}, {-0.16, 0.14}, {0.06, 0.2}});
}

// The cases follow the order of kApps. The last app falls under default, so a fifth one would need
// its own case to avoid becoming a cookie.
void emblem(cairo_t* cr, int app, double cx, double cy, double size) {
  switch (app) {
    case 0:
      donut(cr, cx, cy, size);
      break;
    case 1:
      pizza(cr, cx, cy, size);
      break;
    case 2:
      juice(cr, cx, cy, size);
      break;
    default:
      cookie(cr, cx, cy, size);
      break;
  }
}

// (x, y) is the tile's upper left corner, and app must be 0 to 3 as it indexes kApps unchecked. At
// size 200 the box is 180 wide, the emblem is 160 in size and centred 80 down, and the label is
// centred at 164.
void icon(cairo_t* cr, int app, double x, double y, double size) {
  const double inset = size * 0.05;
  shape::roundedBox(cr, x + inset, y + inset, size - 2 * inset, size - 2 * inset, size * 0.22);
  paint::cartoon(cr, kApps[app].colour, {.outlineWidth = size / 24});
  emblem(cr, app, x + size / 2, y + size * 0.4, size * 0.8);
  lettering::drawCentred(cr, kApps[app].label, x + size / 2, y + size * 0.82,
                         {.size = size * 0.14, .rimWidth = size / 50});
}

// Icons of `size` pixels in a 2 x 2 grid: apps 0 and 1 on the top row, 2 and 3 below.
Canvas iconSheet(int size) {
  // The column is app % 2 and the row app / 2 in whole numbers: at size 120, app 3 has its corner
  // at (120, 120) on a 240 x 240 sheet.
  Canvas canvas(2 * size, 2 * size);
  for (int app = 0; app < 4; ++app)
    icon(canvas.cr(), app, (app % 2) * size, (app / 2) * size, size);
  return canvas;
}

// The size of the panel's own house-ad picture, which the downloaded one replaces.
Canvas houseAd() {
  Canvas canvas(520, 720);
  cairo_t* cr = canvas.cr();
  shape::roundedBox(cr, 10, 10, 500, 700, 48);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 6});
  shape::roundedBox(cr, 34, 34, 452, 652, 32);
  paint::fillVertical(cr, palette::kCream, palette::kSky.shade(0.7));
  paint::outline(cr, 3, palette::kOcean);
  cairo_new_path(cr);
  lettering::drawCentred(cr, "SAMPLE AD", 260, 96, {.size = 48, .rimWidth = 6});
  paint::glow(cr, 260, 330, 170, palette::kSunshine.withAlpha(0.6));
  // App 0, the donuts, is also the app the rules link the ad to. A tile of 240 at (140, 210) has
  // its middle at (260, 330), the centre of the glow, which shows past its sides.
  icon(cr, 0, 140, 210, 240);
  lettering::drawCentred(cr, "Donut Bakery", 260, 530,
                         {.size = 44,
                          .top = palette::kBubblegum.shade(0.3),
                          .bottom = palette::kBubblegum,
                          .rimWidth = 6});
  buttons::pillBase(cr, 130, 580, 260, 80, palette::kMint);
  lettering::drawCentred(cr, "PLAY NOW", 260, 616, {.size = 34, .rimWidth = 5});
  return canvas;
}

// The picture names must match those in the rules, whose "{server}" is written out unreplaced.
// Icons of 120 and 200 have the size of the panels' own badge and exit icons.
void writeSamplePromotion(AssetOutput& output) {
  const std::string folder = kFolder;
  output.writeData(folder + "start_universal_portrait.txt", kRules);
  output.writeData(folder + "back_exit.xml", kExitRules);
  output.writeData(folder + "privacy.html", kPrivacyPage);
  output.writePng(folder + "houseAd.png", houseAd());
  output.writePng(folder + "newApps.png", iconSheet(120));
  output.writePng(folder + "exitApps.png", iconSheet(200));
}

// Constructed before main's work begins, which is how the writer gets into the registry without a
// call from elsewhere in this code.
const ModuleRegistration kRegistration("promotion", writeSamplePromotion);

}  // namespace
