#include <string>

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

constexpr const char* kFolder = "../samples/promotion/";

// "{server}" is replaced by the serving address, which is known only when the runner starts.
constexpr const char* kRules =
    "houseAd=on|privacy=off|useCase=2|load=5|show=1|"
    "newApps=com.vexmorrow.sample.donuts,com.vexmorrow.sample.pizza,"
    "com.vexmorrow.sample.juice,com.vexmorrow.sample.cookies|"
    "newAppsImage={server}/sample/newApps.png|houseAdLink=com.vexmorrow.sample.donuts|"
    "houseAdImage={server}/sample/houseAd.png";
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

struct AppIcon {
  Rgb colour;
  const char* label;
};

// The same four apps, in the order of their identifiers, on both sheets.
const AppIcon kApps[] = {{palette::kBubblegum, "Donuts"},
                         {palette::kTangerine, "Pizza"},
                         {palette::kMint, "Juice"},
                         {palette::kCaramel, "Cookies"}};

void emblem(cairo_t* cr, int app, double cx, double cy, double size) {
  switch (app) {
    case 0:
      shape::ellipse(cr, cx, cy, size * 0.32, size * 0.32);
      paint::cartoon(cr, palette::kPink, {.outlineWidth = size / 30});
      shape::ellipse(cr, cx, cy, size * 0.1, size * 0.1);
      paint::cartoon(cr, palette::kCream, {.outlineWidth = size / 40, .gloss = false});
      break;
    case 1:
      cairo_move_to(cr, cx, cy + size * 0.34);
      cairo_line_to(cr, cx - size * 0.32, cy - size * 0.26);
      cairo_line_to(cr, cx + size * 0.32, cy - size * 0.26);
      cairo_close_path(cr);
      paint::cartoon(cr, palette::kSunshine, {.outlineWidth = size / 30});
      break;
    case 2:
      shape::roundedBox(cr, cx - size * 0.2, cy - size * 0.3, size * 0.4, size * 0.6, size * 0.08);
      paint::cartoon(cr, palette::kSunshine.shade(0.2), {.outlineWidth = size / 30});
      break;
    default:
      shape::star(cr, cx, cy, size * 0.34, size * 0.16, 5, 0);
      paint::cartoon(cr, palette::kChocolate.shade(0.3), {.outlineWidth = size / 30});
      break;
  }
}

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

void writeSamplePromotion(AssetOutput& output) {
  const std::string folder = kFolder;
  output.writeData(folder + "start_universal_portrait.txt", kRules);
  output.writeData(folder + "back_exit.xml", kExitRules);
  output.writeData(folder + "privacy.html", kPrivacyPage);
  output.writePng(folder + "houseAd.png", houseAd());
  output.writePng(folder + "newApps.png", iconSheet(120));
  output.writePng(folder + "exitApps.png", iconSheet(200));
}

const ModuleRegistration kRegistration("promotion", writeSamplePromotion);

}  // namespace
