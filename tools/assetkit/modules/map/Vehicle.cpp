/*
 * Draws the pictures of a cake van and builds the node tree that shows them. The registration
 * gives writePictures to the asset tool, which saves each canvas under "Armatures/"; tree() names
 * the same pictures through picture(), without that prefix, so both sides stay in step as long as
 * they share it. The tree's offsets come from the header's hub constants, and its node names must
 * match the paths declared there.
 */
#include "modules/map/Vehicle.h"

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shop/Pastries.h"

namespace vehicle {
namespace {
std::string picture(const std::string& name) {
  return "vehicle/" + name + ".png";
}

// 124 x 100: a round pink van with a big cake on its back; the wheels are apart.
Canvas body() {
  Canvas canvas(124, 100);
  cairo_t* cr = canvas.cr();
  // The cake goes down first, so the pink body painted next hides whatever of it reaches below the
  // roof at y 42.
  pastry::layerCake(cr, 40, 44, 50, palette::kCream, palette::kBubblegum);
  cairo_move_to(cr, 8, 88);
  cairo_line_to(cr, 8, 52);
  cairo_curve_to(cr, 8, 44, 12, 42, 20, 42);
  cairo_line_to(cr, 72, 42);
  cairo_curve_to(cr, 84, 42, 92, 52, 98, 60);
  cairo_curve_to(cr, 112, 62, 118, 68, 118, 78);
  cairo_line_to(cr, 118, 88);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 4});
  cairo_move_to(cr, 70, 48);
  cairo_curve_to(cr, 80, 48, 86, 54, 90, 62);
  cairo_line_to(cr, 70, 62);
  cairo_close_path(cr);
  paint::fillVertical(cr, Rgb::hex(0xd8f4ff), palette::kSky);
  paint::outline(cr, 3.5);
  cairo_new_path(cr);
  shape::heart(cr, 62, 70, 18);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 3});
  shape::ellipse(cr, 114, 74, 4, 4);
  paint::flat(cr, palette::kSunshine);
  return canvas;
}

Canvas wheel() {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  shape::ellipse(cr, 16, 16, 13, 13);
  paint::cartoon(cr, palette::kOutline.shade(0.2), {.outlineWidth = 3, .gloss = false});
  shape::ellipse(cr, 16, 16, 6, 6);
  paint::cartoon(cr, palette::kSilver, {.outlineWidth = 2.5});
  // A spoke mark, so the turning shows.
  cairo_move_to(cr, 16, 5);
  cairo_line_to(cr, 16, 9);
  // The mark runs from y 5 to 9, on the dark ring between the wheel's edge at y 3 and the hub's at
  // y 10.
  paint::outline(cr, 3, palette::kSilver);
  cairo_new_path(cr);
  return canvas;
}

Canvas shadow() {
  Canvas canvas(120, 24);
  paint::softShadow(canvas.cr(), 60, 12, 56, 9, 0.3);
  return canvas;
}

Canvas puff() {
  Canvas canvas(36, 36);
  shape::blob(canvas.cr(), 18, 18, 13, 12, 4, 0.12);
  paint::cartoon(canvas.cr(), palette::kWhite, {.outlineWidth = 2.5});
  return canvas;
}

void writePictures(AssetOutput& output) {
  output.writePng("Armatures/" + picture("body"), body());
  output.writePng("Armatures/" + picture("wheel"), wheel());
  output.writePng("Armatures/" + picture("shadow"), shadow());
  output.writePng("Armatures/" + picture("puff"), puff());
}

const ModuleRegistration kRegistration("map-vehicle", writePictures);
}  // namespace

// The back wheel sits at the chassis origin, x -30 from the root, and the front one at -30 + 60 =
// 30, so the root is midway between them.
SceneNode tree(const std::string& name) {
  SceneNode chassis = SceneNode::node("chassis").position(kHubX, kHubY);
  chassis.add(SceneNode::sprite("body", picture("body")).position(30, 30));
  chassis.add(SceneNode::sprite("wheelBack", picture("wheel")));
  chassis.add(SceneNode::sprite("wheelFront", picture("wheel")).position(kWheelBase, 0));
  SceneNode root = SceneNode::node(name);
  root.add(SceneNode::sprite("shadow", picture("shadow")).position(0, 2));
  // Both puffs start at one point behind the back wheel, fully transparent, so they stay unseen
  // until something raises their opacity.
  for (const char* puffName : kPuffs)
    root.add(SceneNode::sprite(puffName, picture("puff")).position(-62, 16).opacity(0));
  root.add(chassis);
  return root;
}

}  // namespace vehicle
