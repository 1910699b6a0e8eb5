/*
 * Writes the sprites of the step map, then assembles the scene that shows them and the timelines
 * that move them. The builder functions add nodes to the map or return a whole layer, and most
 * also key tracks in the one timeline passed to them. A track finds its node by a path of names,
 * so a node's name and its track path must change together. Places come from the shared map
 * layout, which keeps stops, cars and landmarks on the painted landscape.
 */
#include <algorithm>
#include <string>

#include "formats/SceneFileWriter.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/map/MapLayout.h"
#include "modules/map/MapPieces.h"
#include "modules/map/Vehicle.h"

namespace {
using shape::Point;

constexpr const char* kSmooth = "sineInOut";
constexpr int kVehiclesTag = 2;
constexpr double kVehicleScale = 0.7;

// Each animation has its own frame range, and every track keys only inside one range, so
// the game's timelines of this file never move what another one plays.
struct Range {
  const char* name;
  int start, end;
};
// At 60 frames a second this lasts 1.5 seconds and the general loop 4. Ten unused frames separate
// each range from the next, so a new range must not overlap its neighbours.
constexpr Range kZoom{"bgZoomAnim", 0, 90};
constexpr Range kClouds{"cloudAnim", 100, 640};
constexpr Range kTrees{"treeAnim", 650, 830};
constexpr Range kShade{"shadeAnim", 840, 1200};
constexpr Range kGeneral{"genAni", 1210, 1450};

std::string picture(const std::string& name) {
  // The path is relative to the Armatures folder where the scene file lies; the writer adds that
  // folder when it saves the picture, so both sides go through this function.
  return "map/" + name + ".png";
}

std::string numbered(const char* stem, int number) {
  return stem + std::to_string(number);
}

// A 640 x 960 layer scaled about the screen's middle, so its children keep design places.
SceneNode fullScreenLayer(const std::string& name) {
  return SceneNode::node(name).size(640, 960).anchor(0.5, 0.5).position(320, 480);
}

// The map settles in from close up; every layer zooms alike so the cars stay on the road.
void zoom(SceneTimeline& timeline, const char* path) {
  timeline.track(path, "scale").key(kZoom.start, 1.3, 1.3, "cubicOut").key(kZoom.end, 1, 1);
}

void addTrees(SceneNode& map, SceneTimeline& timeline) {
  // A copy, because the layout hands out a shared constant list and the sort below reorders its
  // own.
  std::vector<mapLayout::Tree> trees = mapLayout::trees();
  // Far trees first, so nearer ones stand in front of them.
  std::stable_sort(trees.begin(), trees.end(),
                   [](const auto& a, const auto& b) { return a.foot.y > b.foot.y; });
  for (std::size_t i = 0; i < trees.size(); ++i) {
    // Numbers follow the sorted order, not the layout's, so tree1 is the farthest one, with its
    // foot at y = 866.
    const std::string name = numbered("tree", static_cast<int>(i + 1));
    const mapLayout::Tree& tree = trees[i];
    map.add(SceneNode::sprite(name, picture(tree.pine ? "pine" : "tree"))
                .anchor(0.5, 0.06)
                .position(tree.foot.x, tree.foot.y)
                .scale(tree.scale));
    // A gust that dies away; neighbours catch it a little later.
    SceneTimeline::Track& sway = timeline.track("mainBg/" + name, "rotation");
    // Delays run 0, 5, 10, 15 and repeat. With the longest, the last swing falls on frame 650 + 15
    // + 20 + 96 = 781, which leaves time to settle before 830.
    const int delay = static_cast<int>(i % 4) * 5;
    sway.key(kTrees.start, 0.0, kSmooth);
    const double swings[] = {6, -4.5, 3, -2, 1};
    for (int k = 0; k < 5; ++k) sway.key(kTrees.start + delay + 20 + k * 24, swings[k], kSmooth);
    sway.key(kTrees.end, 0.0);
  }
}

void addLandmarks(SceneNode& map, SceneTimeline& timeline) {
  const Point sun = mapLayout::kSun, mill = mapLayout::kWindmill;
  // The rays are added before the face so that they turn behind it.
  map.add(SceneNode::sprite("sunRays", picture("sun-rays")).position(sun.x, sun.y));
  map.add(SceneNode::sprite("sun", picture("sun")).position(sun.x, sun.y));
  map.add(SceneNode::sprite("windmillSails", picture("windmill-sails")).position(mill.x, mill.y));
  // Thirty degrees is exactly the spacing of the twelve rays, so the loop restarts on a picture
  // that looks the same.
  timeline.track("mainBg/sunRays", "rotation").key(kGeneral.start, 0.0).key(kGeneral.end, 30.0);
  timeline.track("mainBg/windmillSails", "rotation")
      .key(kGeneral.start, 0.0)
      .key(kGeneral.end, 360.0);
}

// A cloud's shadow crossing the meadow from off the left edge to off the right one.
void addShade(SceneNode& map, SceneTimeline& timeline) {
  // The picture is 360 wide, so at x = -220 its right edge is at -40, and at 860 its left edge is
  // at 680. Both ends are off the screen, which hides the jump when the animation restarts.
  map.add(SceneNode::sprite("shade", picture("shade")).position(-220, 520));
  timeline.track("mainBg/shade", "position").key(kShade.start, -220, 520).key(kShade.end, 860, 620);
}

// The ten stop buttons on their halos. A glow runs along the road once a loop, stop by stop,
// and each button swells a little as it passes.
void addStops(SceneNode& map, SceneTimeline& timeline) {
  const auto& stops = mapLayout::stops();
  // The halos get a loop of their own so that they all lie behind the buttons, even where a halo
  // reaches a neighbouring stop.
  for (int n = 1; n <= mapLayout::kStops; ++n) {
    const Point p = stops[n - 1];
    map.add(
        SceneNode::sprite(numbered("halo", n), picture("halo")).position(p.x, p.y).opacity(120));
  }
  for (int n = 1; n <= mapLayout::kStops; ++n) {
    const Point p = stops[n - 1];
    const std::string name = numbered("Button_", n);
    map.add(SceneNode::button(name, picture(numbered("stop-", n)),
                              picture(numbered("stop-", n) + "-pressed"))
                .position(p.x, p.y));
    // Each stop starts 14 frames after the one before and swells for 60, so neighbours overlap and
    // the glow seems to travel. Stop 10 runs from 1336 to 1396, inside the range that ends at
    // 1450; more stops or a longer step must still fit.
    const int start = kGeneral.start + 14 * (n - 1), peak = start + 30, end = start + 60;
    timeline.track("mainBg/" + numbered("halo", n), "scale")
        .key(kGeneral.start, 1, 1)
        .key(start, 1, 1, kSmooth)
        .key(peak, 1.18, 1.18, kSmooth)
        .key(end, 1, 1)
        .key(kGeneral.end, 1, 1);
    timeline.track("mainBg/" + numbered("halo", n), "opacity")
        .key(kGeneral.start, 120.0)
        .key(start, 120.0, kSmooth)
        .key(peak, 255.0, kSmooth)
        .key(end, 120.0)
        .key(kGeneral.end, 120.0);
    timeline.track("mainBg/" + name, "scale")
        .key(kGeneral.start, 1, 1)
        .key(start, 1, 1, kSmooth)
        .key(peak, 1.08, 1.08, kSmooth)
        .key(end, 1, 1)
        .key(kGeneral.end, 1, 1);
  }
}

SceneNode vehicles() {
  SceneNode layer = fullScreenLayer("vehicles").tag(kVehiclesTag);
  for (int n = 1; n <= mapLayout::kStops; ++n) {
    const mapLayout::VehicleSpot spot = mapLayout::vehicleSpot(n - 1);
    // Names count from 1 but spots from 0. A negative x scale mirrors the car: stop 3's road leads
    // left, so car3 gets -0.7 across and 0.7 up. Only the first car starts out visible.
    layer.add(vehicle::tree(numbered("car", n))
                  .position(spot.wheels.x, spot.wheels.y)
                  .scale(spot.facesLeft ? -kVehicleScale : kVehicleScale, kVehicleScale)
                  .visible(n == 1));
  }
  return layer;
}

SceneNode clouds(SceneTimeline& timeline) {
  SceneNode layer = fullScreenLayer("clouds");
  const auto& places = mapLayout::clouds();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string name = numbered("cloud", static_cast<int>(i + 1));
    const Point p = places[i];
    // The first and third clouds drift 44 to the right and the second 36 to the left. Cloud 1 goes
    // from x = 110 to 154 at frame 370 and back to 110 at 640, so the loop has no jump.
    const double drift = i % 2 ? -36 : 44;
    layer.add(SceneNode::sprite(name, picture("cloud"))
                  .position(p.x, p.y)
                  .scale(i == 1 ? 0.8 : 1, i == 1 ? 0.8 : 1));
    const int middle = (kClouds.start + kClouds.end) / 2;
    timeline.track("clouds/" + name, "position")
        .key(kClouds.start, p.x, p.y, kSmooth)
        .key(middle, p.x + drift, p.y + 4, kSmooth)
        .key(kClouds.end, p.x, p.y);
  }
  return layer;
}

void writeSelectionScene(AssetOutput& output) {
  auto png = [&output](const std::string& name, const Canvas& canvas) {
    output.writePng("Armatures/" + picture(name), canvas);
  };
  for (int n = 1; n <= mapLayout::kStops; ++n) {
    png(numbered("stop-", n), mapPiece::stopButton(n, false));
    png(numbered("stop-", n) + "-pressed", mapPiece::stopButton(n, true));
  }
  png("halo", mapPiece::halo());
  png("tree", mapPiece::tree(false));
  png("pine", mapPiece::tree(true));
  png("cloud", mapPiece::cloud());
  png("shade", mapPiece::shade());
  png("windmill-sails", mapPiece::windmillSails());
  png("sun-rays", mapPiece::sunRays());
  png("sun", mapPiece::sunFace());

  SceneTimeline timeline(60);
  for (const Range& range : {kZoom, kClouds, kTrees, kShade, kGeneral})
    timeline.animation(range.name, range.start, range.end);
  // The length is taken from the range that ends last, so a range added after it has to take over
  // here.
  timeline.length(kGeneral.end);
  // Centred like the other two layers, so the shared zoom keeps them aligned. The landscape is 640
  // x 960, which lets the map's children use design points directly.
  SceneNode map = SceneNode::sprite("mainBg", picture("landscape")).position(320, 480);
  // Later children are drawn in front: the cloud's shadow passes over trees and windmill but stays
  // beneath the stop buttons.
  addLandmarks(map, timeline);
  addTrees(map, timeline);
  addShade(map, timeline);
  addStops(map, timeline);
  SceneNode root = SceneNode::node("SelectionScene").size(640, 960);
  root.add(map);
  // Cars come after the map so that they stand on the road, and the clouds come last, in front of
  // both.
  root.add(vehicles());
  root.add(clouds(timeline));
  // These names must match the root's three children, because each is used as a track path; a
  // layer left out would slide against the others during the zoom.
  for (const char* layer : {"mainBg", "vehicles", "clouds"}) zoom(timeline, layer);
  output.writeData("Armatures/SelectionScene.csb", sceneFileText(root, timeline));
}

const ModuleRegistration kRegistration("map-scene", writeSelectionScene);
}  // namespace
