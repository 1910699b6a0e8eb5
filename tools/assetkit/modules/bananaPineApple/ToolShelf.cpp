#include "draw/Canvas.h"
#include "draw/Paint.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/completion/CompletionArt.h"
#include "modules/fruit/FruitArt.h"

namespace {
// The shelves at (320, 480), with a plank under each of the five slots (70, 690),
// (70, 532), (84, 394), (572, 678), (572, 530), at the foot of its picture.
Canvas shelf() {
  return fruit::toolShelves(480, {{70, 664}, {70, 492}, {84, 346}, {572, 630}, {572, 488}});
}

// The completion board's picture: a slice of the fruit-topped cake between a banana and a
// pineapple.
Canvas board() {
  Canvas canvas = completion::emptyBoard();
  cairo_t* cr = canvas.cr();
  fruit::pineapple(cr, 150, 300, 220);
  cairo_save(cr);
  cairo_translate(cr, 400, 250);
  cairo_rotate(cr, -0.6);
  fruit::banana(cr, 0, 0, 200);
  cairo_restore(cr);
  const fruit::Bowl bowl{.cx = 280, .rimY = 500, .rx = 170, .depth = 120, .colour = palette::kMint};
  fruit::bowl(cr, bowl);
  fruit::cream(cr, bowl, 60, fruit::kWhippedCream);
  for (int i = 0; i < 5; ++i) {
    fruit::strawberryHalf(cr, 170 + i * 55, 470 - (i % 2) * 14, 56, (i - 2) * 10);
    if (i < 4) fruit::bananaSlice(cr, 198 + i * 55, 440, 44);
  }
  fruit::pineappleChunk(cr, 280, 420, 60);
  return canvas;
}

void writeShelf(AssetOutput& output) {
  output.writePng("scenes/bananaPineApple/btn-stand.png", shelf());
  output.writePng("scenes/bananaPineApple/board/bg.png", board());
}

const ModuleRegistration kRegistration("bananaPineApple-shelf", writeShelf);
}  // namespace
