#include <algorithm>
#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/cake/CakeParts.h"
#include "modules/cake/CakeShape.h"
#include "modules/cake/PartCanvas.h"
#include "modules/completion/CompletionArt.h"
#include "modules/packing/GiftBox.h"
#include "modules/steps/ToolbarPieces.h"

namespace {
using giftBox::kScreenHeight;

constexpr int kBoardItem = 84;
constexpr int kClosingFrames = 5;
// The closing flaps: out flat at the start, up, over and shut.
constexpr double kFlapAngles[kClosingFrames] = {12, 60, 100, 145, 180};

Canvas part(int width, int height, double x, double y) {
  return parts::partCanvas(width, height, x, y, kScreenHeight);
}

// A drawing of the design space, shrunk by `scale` about the design point (x, y) and centred on
// a canvas of the given size.
Canvas fitted(int size, double x, double y, double scale, void (*draw)(cairo_t*, int), int n) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, size / 2.0, size / 2.0);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -x, -(kScreenHeight - y));
  draw(cr, n);
  return canvas;
}

void closedPlainBox(cairo_t* cr, int) {
  giftBox::front(cr, 180);
}

// The wrapped gift with the dressed cake showing through its window, where the scene drops it.
void giftOnBoard(cairo_t* cr, int n) {
  constexpr double kCakeX = 343.5, kCakeY = 286.5, kCakeScale = 0.5;
  giftBox::inside(cr);
  const Canvas cake = cake::dressedBody({.candle = 1});
  cairo_save(cr);
  cairo_translate(cr, kCakeX - cake.width() * kCakeScale / 2,
                  kScreenHeight - kCakeY - cake.height() * kCakeScale / 2);
  cairo_scale(cr, kCakeScale, kCakeScale);
  cairo_set_source_surface(cr, cake.surface(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  giftBox::wrapped(cr, n);
  giftBox::card(cr, n);
  giftBox::ribbon(cr, n);
}

constexpr double kBoxMiddleY = (giftBox::kBottom + giftBox::kBackTop) / 2 + 10;

Canvas boxItem(int size, void (*draw)(cairo_t*, int), int n) {
  return fitted(size, giftBox::kCentreX, kBoxMiddleY, size / 250.0, draw, n);
}

Canvas bowItem(int size, int n) {
  Canvas canvas(size, size);
  giftBox::bow(canvas.cr(), n, size / 2.0, size * 0.52, size / 84.0);
  return canvas;
}

Canvas cardItem(int size, int n) {
  return fitted(size, giftBox::kCardX, giftBox::kCardY, size / 90.0, giftBox::card, n);
}

Canvas closingFrame(int frame) {
  Canvas canvas = part(520, 450, 324, 278);
  giftBox::front(canvas.cr(), kFlapAngles[frame]);
  return canvas;
}

Canvas cakeCallIcon() {
  Canvas canvas(96, 96);
  cake::stand(canvas.cr(), 1, 48, 70, 90, 40, 8, 3);
  cake::miniCake(canvas.cr(), 48, 74, 70, 1, 1, 3);
  return canvas;
}

// The gift from its foot to the bow's top loops, so that nothing of the bow is cut.
Canvas completionBoard() {
  constexpr int kSize = 440;
  constexpr double kGiftMiddleY = 318, kGiftScale = 1.5;
  Canvas board = completion::emptyBoard();
  board.paintCanvas(fitted(kSize, giftBox::kCentreX, kGiftMiddleY, kGiftScale, giftOnBoard, 1),
                    (board.width() - kSize) / 2.0, (board.height() - kSize) / 2.0);
  return board;
}

void writePacking(AssetOutput& output) {
  const std::string folder = "scenes/packing/";
  Canvas back = part(300, 260, 324, 278);
  giftBox::inside(back.cr());
  output.writePng(folder + "box parts/box-back-part.png", back);
  for (int frame = 0; frame < kClosingFrames; ++frame)
    output.writePng(folder + "box parts/Anim/" + std::to_string(frame) + ".png",
                    closingFrame(frame));
  for (int n = 1; n <= giftBox::kChoices; ++n) {
    const std::string number = std::to_string(n) + ".png";
    Canvas paper = part(290, 330, 340.5, 247.5);
    giftBox::wrapped(paper.cr(), n);
    output.writePng(folder + "colour box/" + number, paper);
    output.writePng(folder + "colour box/grid/" + number, boxItem(kBoardItem, giftBox::wrapped, n));
    Canvas card = part(120, 100, giftBox::kCardPlaceX, giftBox::kCardPlaceY);
    giftBox::card(card.cr(), n);
    output.writePng(folder + "card/" + number, card);
    output.writePng(folder + "card/grid/" + number, cardItem(kBoardItem, n));
    Canvas ribbon = part(300, 350, 331.5, 295.5);
    giftBox::ribbon(ribbon.cr(), n);
    output.writePng(folder + "ribon/" + number, ribbon);
    output.writePng(folder + "ribon/grid/" + number, bowItem(kBoardItem, n));
  }
  output.writePng(folder + "buttons/0.png", boxItem(96, closedPlainBox, 0));
  output.writePng(folder + "buttons/1.png", cakeCallIcon());
  output.writePng(folder + "buttonsG/0.png",
                  toolbar::disc(palette::kSky, boxItem(60, giftBox::wrapped, 1)));
  output.writePng(folder + "buttonsG/1.png", toolbar::disc(palette::kMint, cardItem(60, 1)));
  output.writePng(folder + "buttonsG/2.png", toolbar::disc(palette::kGrape, bowItem(60, 2)));
  // The racks at (78, 674) and (78, 514) hold the tools at (68, 814) and (66, 666) and the list
  // buttons at (58, 818), (58, 650) and (52, 494); the plates stand left of the racks' middle,
  // under the list buttons, which stay the longest.
  output.writePng(folder + "stand 2.png", toolbar::rack(330, {{-20, 142}, {-20, -16}}));
  output.writePng(folder + "board/bg.png", completionBoard());
}

const ModuleRegistration kRegistration("packing", writePacking);
}  // namespace
