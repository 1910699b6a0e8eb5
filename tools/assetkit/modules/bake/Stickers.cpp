#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "draw/Buttons.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
constexpr double kPi = 3.14159265358979;

// A cloud of three puffs on a flat base. The puffs overlap, so the outlines are stroked
// first and the fill covers where they cross inside.
void puffyCloud(cairo_t* cr, double line) {
  for (auto [x, y, r] : {std::tuple{-15.0, 0.0, 12.0}, {1.0, -8.0, 16.0}, {17.0, 0.0, 11.0}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
  }
  shape::roundedBox(cr, -27, -2, 55, 14, 7);
  paint::outline(cr, line * 3.2, palette::kWhite);
  paint::outline(cr, line);
  paint::fillVertical(cr, palette::kSky.shade(0.3), palette::kSky.shade(-0.1));
  paint::highlight(cr);
  cairo_new_path(cr);
}

// The six stickers, each its own hue and shape, on a white die-cut edge so they read as
// stickers on the mould: star, heart, flower, sun, cloud with a raindrop, leaf.
void sticker(cairo_t* cr, int n, double line) {
  cairo_translate(cr, 35, 35);
  auto edged = [cr, line](Rgb colour) {
    cairo_path_t* path = cairo_copy_path(cr);
    paint::outline(cr, line * 3.2, palette::kWhite);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    paint::cartoon(cr, colour, {.outlineWidth = line});
  };
  switch (n) {
    case 1:
      shape::star(cr, 0, 2, 28, 13, 5);
      edged(palette::kSunshine);
      break;
    case 2:
      shape::heart(cr, 0, 2, 52);
      edged(palette::kCherry);
      break;
    case 3:
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        shape::ellipse(cr, 16 * std::cos(a), 16 * std::sin(a), 11, 11);
      }
      edged(palette::kBubblegum);
      shape::ellipse(cr, 0, 0, 10, 10);
      paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
      break;
    case 4:
      shape::star(cr, 0, 0, 29, 21, 12);
      edged(palette::kTangerine);
      shape::ellipse(cr, 0, 0, 15, 15);
      paint::cartoon(cr, palette::kSunshine, {.outlineWidth = line * 0.7});
      break;
    case 5:
      puffyCloud(cr, line);
      shape::smoothClosed(cr, {{0, 14}, {7, 26}, {0, 32}, {-7, 26}});
      paint::cartoon(cr, palette::kOcean, {.outlineWidth = line * 0.7});
      break;
    default:
      shape::smoothClosed(cr, {{-24, 22}, {-18, -10}, {8, -26}, {26, -24}, {20, 6}, {-4, 22}});
      edged(palette::kMint);
      cairo_move_to(cr, -22, 22);
      cairo_curve_to(cr, -6, 6, 8, -8, 20, -20);
      kitchen::stroke(cr, line * 0.8, palette::kLeaf.shade(-0.2));
  }
}

// The list button: a purple disc like the toolbar's, the heart sticker on it.
Canvas stickerButton() {
  Canvas canvas(92, 92);
  cairo_t* cr = canvas.cr();
  buttons::roundBase(cr, 46, 46, 42, palette::kGrape);
  cairo_translate(cr, 11, 13);
  sticker(cr, 2, 3);
  return canvas;
}

void writeStickers(AssetOutput& output) {
  for (int n = 1; n <= 6; ++n) {
    const kitchen::Drawing draw = [n](cairo_t* cr, double line) { sticker(cr, n, line); };
    const std::string name = std::to_string(n) + ".png";
    output.writePng("scenes/bake/sticker/" + name, kitchen::picture(70, 70, draw));
    output.writePng("scenes/bake/sticker/grid/" + name, kitchen::fitted(84, 70, 70, draw));
  }
  output.writePng("scenes/bake/sticker-btn.png", stickerButton());
}

const ModuleRegistration kRegistration("bake-stickers", writeStickers);
}  // namespace
