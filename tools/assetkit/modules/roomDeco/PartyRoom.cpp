/*
 * Draws the party room's fixed pictures with cairo, y running down from the top: the garden, the
 * room's front, and four frames of a bird. Garden and front are separate 640 x 960 pictures, so a
 * wall picture can go between them; the front leaves the window's opening unpainted. The room's
 * own measures come from RoomLayout.h, shared with the other room drawings. Within a picture the
 * order of calls is the order of layers, later shapes covering earlier ones.
 */
#include <cmath>

#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/roomDeco/RoomLayout.h"

namespace {
using room::kFloorLine;
using room::kWindowHeight;
using room::kWindowLeft;
using room::kWindowTop;
using room::kWindowWidth;

constexpr Rgb kFloor = Rgb::hex(0xe8b27a);
constexpr Rgb kFrame = Rgb::hex(0xf7f0ff);

// Behind everything: the garden seen through the window, sky to the top, hills and a tree.
Canvas garden() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 640, 960);
  paint::fillVertical(cr, palette::kSky.shade(0.1), palette::kSky.shade(0.7));
  // fillVertical and outline leave the path in place, which other drawings here use to paint one
  // shape twice. Where that is not wanted, the path has to be cleared or it would join the next
  // shape.
  cairo_new_path(cr);
  paint::glow(cr, 540, 200, 60, palette::kSunshine.withAlpha(0.9));
  shape::ellipse(cr, 540, 200, 26, 26);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 0});
  shape::blob(cr, 430, 230, 40, 18, 5, 0.2);
  paint::flat(cr, palette::kWhite.withAlpha(0.9));
  // Both hills go into one path, so a single fill colours them together.
  shape::ellipse(cr, 420, 390, 200, 80);
  shape::ellipse(cr, 620, 400, 160, 100);
  paint::fillVertical(cr, palette::kMint, palette::kLeaf);
  cairo_new_path(cr);
  // The trunk runs from y 280 to 340, its foot in front of the hill. The crown comes after it and
  // reaches down to about 298, hiding the trunk's top.
  shape::roundedBox(cr, 440, 280, 14, 60, 6);
  paint::flat(cr, palette::kChocolate);
  shape::blob(cr, 447, 268, 34, 30, 7, 0.12);
  paint::flat(cr, palette::kLeaf.shade(0.1));
  return canvas;
}

void floor(cairo_t* cr) {
  cairo_rectangle(cr, 0, kFloorLine, 640, 960 - kFloorLine);
  paint::fillVertical(cr, kFloor.shade(0.1), kFloor.shade(-0.2));
  cairo_new_path(cr);
  // Boards narrowing towards the wall.
  for (int i = -6; i <= 6; ++i) {
    // Each line starts 40 apart at the wall and ends 110 apart at the bottom edge, which gives the
    // perspective. For i = 2 it runs from x 400 to 540; the outermost ones leave the canvas before
    // they reach the bottom.
    cairo_move_to(cr, 320 + i * 40, kFloorLine);
    cairo_line_to(cr, 320 + i * 110, 960);
  }
  paint::outline(cr, 2.5, kFloor.shade(-0.3));
  cairo_new_path(cr);
  // The skirting board is drawn after the boards to cover their upper ends. It sticks out 10 on
  // both sides so that its end outlines fall off the canvas.
  cairo_rectangle(cr, -10, kFloorLine - 14, 660, 18);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 4, .gloss = false});
  // The cook's place at the back and the guest's in front.
  paint::softShadow(cr, 330, 520, 80, 10, 0.3);
}

void window(cairo_t* cr) {
  shape::roundedBox(cr, kWindowLeft, kWindowTop, kWindowWidth, kWindowHeight, 18);
  // The wide stroke makes the frame and the thin one runs along its middle, so the wide one must
  // come first. Nothing is filled, which keeps the opening free for the view.
  paint::outline(cr, 16, kFrame);
  paint::outline(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, kWindowLeft + kWindowWidth / 2, kWindowTop + 6);
  cairo_line_to(cr, kWindowLeft + kWindowWidth / 2, kWindowTop + kWindowHeight - 6);
  cairo_move_to(cr, kWindowLeft + 6, kWindowTop + kWindowHeight * 0.45);
  cairo_line_to(cr, kWindowLeft + kWindowWidth - 6, kWindowTop + kWindowHeight * 0.45);
  // The same bars are stroked twice: 11 wide, then 6 wide in the frame's colour. That leaves a rim
  // of 2.5 on either side as their outline.
  paint::outline(cr, 11);
  paint::outline(cr, 6, kFrame);
  cairo_new_path(cr);
  shape::roundedBox(cr, kWindowLeft - 18, kWindowTop + kWindowHeight - 4, kWindowWidth + 36, 18, 8);
  paint::cartoon(cr, kFrame, {.outlineWidth = 4});
  // Curtains tied back at both sides; the bird sits on the rod.
  for (double side : {-1.0, 1.0}) {
    const double edge = side < 0 ? kWindowLeft - 6 : kWindowLeft + kWindowWidth + 6;
    // Side is -1 on the left and 1 on the right, so one set of points serves both curtains,
    // mirrored. Subtracting side times a distance goes towards the window's middle: on the left,
    // inner is edge + 40. The curtain is 36 wide at the top and narrows to about 18 where it is
    // tied.
    const double inner = edge - side * 40;
    shape::smoothClosed(cr, {{edge - side * 4, kWindowTop},
                             {inner, kWindowTop},
                             {edge - side * 8, kWindowTop + 120},
                             {inner + side * 16, kWindowTop + kWindowHeight + 20},
                             {edge + side * 16, kWindowTop + kWindowHeight + 24},
                             {edge + side * 10, kWindowTop + 110}});
    paint::cartoon(cr, palette::kCream, {.outlineWidth = 4});
  }
  // The rod comes after the curtains because it covers their upper edge.
  shape::roundedBox(cr, kWindowLeft - 34, kWindowTop - 6, kWindowWidth + 68, 14, 7);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 4});
}

// A picture of a cake on the wall, above the balloons, left of the cook.
void picture(cairo_t* cr) {
  // The frame spans x 172 to 268, so its middle is 220, and the cake's pieces are centred on that.
  shape::roundedBox(cr, 172, 160, 96, 80, 10);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 4});
  shape::roundedBox(cr, 182, 170, 76, 60, 6);
  paint::fillVertical(cr, palette::kCream, palette::kCream.shade(-0.1));
  paint::outline(cr, 3);
  cairo_new_path(cr);
  // A two-tier birthday cake on a plate, its candle lit: a cake even at this size.
  shape::ellipse(cr, 220, 223, 30, 5);
  paint::cartoon(cr, palette::kWhite, {.outlineWidth = 2.5, .gloss = false});
  shape::roundedBox(cr, 198, 203, 44, 20, 4);
  paint::cartoon(cr, palette::kPink, {.outlineWidth = 3});
  // The upper tier ends at 204, one below the lower tier's top at 203, so no gap shows between
  // them. The candle stands from 180 to 190, right on this tier.
  shape::roundedBox(cr, 207, 190, 26, 14, 4);
  paint::cartoon(cr, palette::kCream.shade(0.1), {.outlineWidth = 3});
  shape::roundedBox(cr, 217.5, 180, 5, 10, 2);
  paint::cartoon(cr, palette::kSky, {.outlineWidth = 2, .gloss = false});
  shape::ellipse(cr, 220, 176, 3, 4.5);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 1.5, .gloss = false});
  // The cherries sit on the lower tier's top edge and come last, as they overlap the upper tier's
  // foot.
  for (double x : {206.0, 220.0, 234.0}) {
    shape::ellipse(cr, x, 203, 3.5, 3.5);
    paint::flat(cr, palette::kCherry);
  }
}

// Over the wall: the floor, the window frame with its curtains and a picture.
Canvas roomFront() {
  Canvas canvas(640, 960);
  cairo_t* cr = canvas.cr();
  floor(cr);
  window(cr);
  picture(cr);
  return canvas;
}

// The bird on the curtain rod: at rest, looking round, blinking and singing, two seconds each.
Canvas bird(int frame) {
  Canvas canvas(84, 80);
  cairo_t* cr = canvas.cr();
  // Only the head, beak, eye and cheek take this shift; body, wing, tail and legs keep their
  // place, so the bird turns without hopping between frames.
  const double turn = frame == 1 ? -4 : 0;
  shape::ellipse(cr, 40, 48, 26, 22);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3.5});
  shape::smoothClosed(cr, {{30, 46}, {50, 42}, {56, 56}, {36, 62}});
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 3});
  cairo_move_to(cr, 16, 44);
  cairo_line_to(cr, 2, 36);
  cairo_line_to(cr, 6, 52);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kGold, {.outlineWidth = 3});
  shape::ellipse(cr, 54 + turn, 26, 17, 16);
  paint::cartoon(cr, palette::kSunshine, {.outlineWidth = 3.5});
  const bool singing = frame == 3;
  cairo_move_to(cr, 68 + turn, 22);
  // Singing lifts the beak's tip from y 27 to 18, above its upper corner at 22.
  cairo_line_to(cr, 82 + turn, singing ? 18 : 27);
  cairo_line_to(cr, 68 + turn, 31);
  cairo_close_path(cr);
  paint::cartoon(cr, palette::kTangerine, {.outlineWidth = 2.5, .gloss = false});
  // Frame 2 swaps the round eye for a short line, the closed lid of the blink.
  if (frame == 2) {
    cairo_move_to(cr, 53 + turn, 22);
    cairo_line_to(cr, 63 + turn, 22);
    paint::outline(cr, 2.5);
    cairo_new_path(cr);
  } else {
    shape::ellipse(cr, 58 + turn, 22, 4, 4.5);
    paint::flat(cr, palette::kOutline);
    shape::ellipse(cr, 59 + turn, 20.5, 1.4, 1.4);
    paint::flat(cr, palette::kWhite);
  }
  shape::ellipse(cr, 50 + turn, 32, 4, 3);
  paint::flat(cr, palette::kPink.withAlpha(0.8));
  // The legs end at y 78 of the 80 high picture. Changing that moves the feet against the rod, as
  // scenes place the bird by its picture's centre.
  for (double x : {34.0, 46.0}) {
    cairo_move_to(cr, x, 68);
    cairo_line_to(cr, x, 78);
    paint::outline(cr, 3, palette::kTangerine.shade(-0.3));
    cairo_new_path(cr);
  }
  if (singing) {
    shape::ellipse(cr, 76, 6, 4, 3);
    paint::flat(cr, palette::kOcean);
    cairo_move_to(cr, 79, 6);
    cairo_line_to(cr, 80, -4);
    paint::outline(cr, 1.5, palette::kOcean);
    cairo_new_path(cr);
  }
  return canvas;
}

void writePartyRoom(AssetOutput& output) {
  output.writePng("scenes/roomDeco/back-ground-back-part.png", garden());
  output.writePng("scenes/roomDeco/back-ground.png", roomFront());
  // The frame number is also the file name; the review room shows 0.png, the bird at rest.
  for (int frame = 0; frame < 4; ++frame)
    output.writePng("scenes/roomDeco/bird/" + std::to_string(frame) + ".png", bird(frame));
}

const ModuleRegistration kRegistration("room-deco-room", writePartyRoom);
}  // namespace
