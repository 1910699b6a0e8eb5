/*
 * Paints the still background of the step map, 640 x 960, as one picture and writes it for the map
 * scene to use. Positions come from the shared map layout in design points and are flipped to
 * image coordinates, where y grows downward. The painters share one cairo context and run from
 * back to front, so each covers what came before it. Fills and outlines that keep their path are
 * followed by a path reset, so that one shape does not leak into the next.
 */
#include <cmath>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/map/MapLayout.h"

namespace {
using mapLayout::onImage;
using shape::Point;

constexpr Rgb kMeadow = Rgb::hex(0x8ddc6a);
constexpr Rgb kRoad = Rgb::hex(0xf2c98a);
constexpr double kRoadWidth = 58;

// Flips a whole list by calling the single-point overload for each entry, keeping the order that
// the road's curve depends on.
std::vector<Point> onImage(const std::vector<Point>& points) {
  std::vector<Point> result;
  for (const Point& p : points) result.push_back(onImage(p));
  return result;
}

void sky(cairo_t* cr) {
  // The layout's horizon of 856 becomes image row 104, and the sky runs on to 144 so that no gap
  // opens behind the hills and the meadow's wavy edge.
  const double horizon = 960 - mapLayout::kHorizon;
  cairo_rectangle(cr, 0, 0, 640, horizon + 40);
  paint::fillVertical(cr, Rgb::hex(0x7fd3ff), Rgb::hex(0xd8f4ff));
  // Without this the sky rectangle would stay in the path and be filled again with the hills.
  cairo_new_path(cr);
  // Far hills on the horizon, darker behind, lighter in front.
  shape::smoothOpen(cr, {{-20, horizon + 10},
                         {90, horizon - 34},
                         {230, horizon - 4},
                         {380, horizon - 40},
                         {520, horizon - 10},
                         {660, horizon - 30}});
  // The sides and bottom of the hills are closed outside the picture or below the meadow's edge,
  // so only the ridge line remains visible.
  cairo_line_to(cr, 660, horizon + 60);
  cairo_line_to(cr, -20, horizon + 60);
  cairo_close_path(cr);
  paint::cartoon(cr, kMeadow.shade(-0.18), {.outlineWidth = 4, .gloss = false});
}

// The meadow with a quiet pattern of lighter patches, grass tufts and flowers.
void meadow(cairo_t* cr) {
  const double horizon = 960 - mapLayout::kHorizon;
  cairo_move_to(cr, -10, horizon + 14);
  cairo_curve_to(cr, 200, horizon - 6, 440, horizon + 24, 650, horizon + 4);
  cairo_line_to(cr, 650, 970);
  cairo_line_to(cr, -10, 970);
  cairo_close_path(cr);
  paint::fillVertical(cr, kMeadow.shade(0.1), kMeadow.shade(-0.08));
  paint::outline(cr, 4);
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    // Multiplying and wrapping scatters the patches without random numbers, so each run draws the
    // same picture. For i = 4, x is 40 + 692 % 600 = 132 and y is 104 + 70 + 388 = 562.
    const double x = 40 + (i * 173) % 600, y = horizon + 70 + (i * 97) % 760;
    shape::blob(cr, x, y, 70, 34, 5, 0.12, i);
  }
  // One fill for the nine blobs together, so overlapping patches do not get a second
  // half-transparent coat.
  paint::flat(cr, kMeadow.shade(0.22).withAlpha(0.5));
  const Rgb petals[] = {palette::kWhite, palette::kSunshine, palette::kPink};
  for (int i = 0; i < 60; ++i) {
    const double x = 12 + (i * 89) % 616, y = horizon + 40 + (i * 137) % 800;
    if (i % 3 == 0) {
      shape::smoothOpen(cr, {{x - 6, y}, {x - 3, y - 9}, {x, y}});
      shape::smoothOpen(cr, {{x, y}, {x + 3, y - 11}, {x + 6, y}});
      paint::outline(cr, 2.5, kMeadow.shade(-0.35));
      cairo_new_path(cr);
      continue;
    }
    shape::ellipse(cr, x, y, 4.5, 4.5);
    // Multiples of three became grass tufts above, so here i = 4 takes petals[1] and i = 5 takes
    // petals[2].
    paint::flat(cr, petals[i % 3]);
    shape::ellipse(cr, x, y, 1.8, 1.8);
    paint::flat(cr, palette::kTangerine);
  }
}

void pond(cairo_t* cr) {
  const Point c = onImage(mapLayout::kPond);
  shape::blob(cr, c.x, c.y, 74, 46, 4, 0.08, 0.5);
  paint::fillVertical(cr, palette::kSky.shade(0.2), palette::kOcean);
  paint::outline(cr, 5);
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = c.x - 36 + i * 30, y = c.y - 12 + (i % 2) * 18;
    shape::smoothOpen(cr, {{x - 10, y}, {x, y - 4}, {x + 10, y}});
  }
  paint::outline(cr, 3, palette::kWhite.withAlpha(0.75));
  cairo_new_path(cr);
  shape::ellipse(cr, c.x + 40, c.y + 16, 14, 7);
  paint::cartoon(cr, palette::kLeaf, {.outlineWidth = 3, .gloss = false});
}

// A sandy road with a dark rim and a dashed middle line, through all ten stops.
void roadway(cairo_t* cr) {
  const std::vector<Point> way = onImage(mapLayout::road());
  shape::smoothOpen(cr, way);
  // One path is stroked again and again, widest first: 68 for the rim, then 58, which leaves 5 of
  // rim showing on each side, then about 32 for the lighter middle.
  paint::outline(cr, kRoadWidth + 10);
  paint::outline(cr, kRoadWidth, kRoad);
  paint::outline(cr, kRoadWidth * 0.55, kRoad.shade(0.2));
  const double dashes[] = {16, 18};
  cairo_set_dash(cr, dashes, 2, 0);
  paint::outline(cr, 5, palette::kWhite);
  // The dash pattern is cairo state that outlives the stroke; left on, it would break up the
  // outlines drawn later.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
}

// Each stop is a round paved place on the road, so a button stands on it like a sign.
void stopPlaces(cairo_t* cr) {
  for (const Point& stop : mapLayout::stops()) {
    const Point c = onImage(stop);
    paint::softShadow(cr, c.x, c.y + 10, 62, 44, 0.22);
    // Centred 8 below the stop itself, so the paving shows under the button's lower edge.
    shape::ellipse(cr, c.x, c.y + 8, 58, 42);
    paint::fillVertical(cr, kRoad.shade(0.25), kRoad.shade(-0.1));
    paint::outline(cr, 4);
    cairo_new_path(cr);
  }
}

void windmillTower(cairo_t* cr) {
  // The hub is the point where the scene file centres the turning sails, so the tower is built
  // around it and the sails are left out of this picture.
  const Point hub = onImage(mapLayout::kWindmill);
  paint::softShadow(cr, hub.x, hub.y + 92, 42, 9, 0.3);
  cairo_move_to(cr, hub.x - 16, hub.y - 6);
  cairo_line_to(cr, hub.x + 16, hub.y - 6);
  cairo_line_to(cr, hub.x + 30, hub.y + 92);
  cairo_line_to(cr, hub.x - 30, hub.y + 92);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCream, {.outlineWidth = 4});
  cairo_move_to(cr, hub.x - 24, hub.y - 2);
  cairo_line_to(cr, hub.x, hub.y - 26);
  cairo_line_to(cr, hub.x + 24, hub.y - 2);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kCherry, {.outlineWidth = 4});
  shape::roundedBox(cr, hub.x - 9, hub.y + 62, 18, 30, 8);
  paint::cartoon(cr, palette::kChocolate, {.outlineWidth = 3, .gloss = false});
}

// The party tent where the road ends, on the horizon.
void tent(cairo_t* cr) {
  const Point c = onImage(mapLayout::kTent);
  paint::softShadow(cr, c.x, c.y + 26, 50, 8, 0.3);
  cairo_move_to(cr, c.x, c.y - 40);
  cairo_line_to(cr, c.x + 46, c.y + 24);
  cairo_line_to(cr, c.x - 46, c.y + 24);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4});
  // The side factor mirrors one red stripe, 16 to 32 from the middle at the ground, leaving white
  // between and outside the pair.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, c.x, c.y - 40);
    cairo_line_to(cr, c.x + side * 16, c.y + 24);
    cairo_line_to(cr, c.x + side * 32, c.y + 24);
    cairo_close_path(cr);
    paint::cartoon(cr, palette::kCherry, {.outlineWidth = 3, .gloss = false});
  }
  cairo_move_to(cr, c.x, c.y - 40);
  cairo_line_to(cr, c.x, c.y - 58);
  paint::outline(cr, 3);
  // Clears the mast, which the flag's fill and outline would otherwise include.
  cairo_new_path(cr);
  cairo_move_to(cr, c.x, c.y - 58);
  cairo_line_to(cr, c.x + 20, c.y - 52);
  cairo_line_to(cr, c.x, c.y - 46);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3, .gloss = false});
}

// The order matters: the road must lie under the stop places, and the tent comes after the road so
// that it covers the road's far end.
Canvas landscape() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  sky(cr);
  meadow(cr);
  pond(cr);
  roadway(cr);
  stopPlaces(cr);
  windmillTower(cr);
  tent(cr);
  return canvas;
}

void writeLandscape(AssetOutput& output) {
  output.writePng("Armatures/map/landscape.png", landscape());
}

const ModuleRegistration kRegistration("map-landscape", writeLandscape);
}  // namespace
