/*
 * Writes the mould as separate layers and as ready-made whole pictures, all from the same three
 * drawing functions: back, filling and front. Because both kinds use one box size and one set of
 * shapes, swapping layers for a whole picture does not shift a line.
 */
#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/bake/Moulds.h"
#include "modules/kitchen/KitchenArt.h"

namespace {
using bake::Filling;
using bake::kMouldHeight;
using bake::kMouldWidth;

// The mould as one picture: back, contents, front, in colour 6 unless chosen.
kitchen::Drawing wholeMould(int colour, Filling filling) {
  // Captured by value, since the drawing is called after wholeMould has returned.
  return [colour, filling](cairo_t* cr, double line) {
    bake::mouldBack(cr, line);
    bake::mouldFilling(cr, filling, line);
    bake::mouldFront(cr, colour, line);
  };
}

Canvas front(int colour) {
  return kitchen::picture(kMouldWidth, kMouldHeight, [colour](cairo_t* cr, double line) {
    bake::mouldFront(cr, colour, line);
  });
}

// Every mould picture lies at the same place, (456, 212) and later (280, 212), so the parts
// and the whole pictures match line for line.
void writeMouldPictures(AssetOutput& output) {
  const std::string folder = "scenes/bake/";
  output.writePng(folder + "buttons/1.png",
                  kitchen::slotPicture(kMouldWidth, kMouldHeight, wholeMould(6, Filling::none)));
  // One back serves every colour, because mouldBack takes none; only the fronts are written per
  // colour.
  output.writePng(folder + "baking bowl/6.png",
                  kitchen::picture(kMouldWidth, kMouldHeight, bake::mouldBack));
  // Colours count from 1, and the number is also the file name: colour 2 gives f2.png and
  // grid/2.png.
  for (int colour = 1; colour <= bake::kColours; ++colour) {
    const std::string name = std::to_string(colour) + ".png";
    output.writePng(folder + "baking bowl/f" + name, front(colour));
    output.writePng(
        folder + "baking bowl/grid/" + name,
        kitchen::fitted(84, kMouldWidth, kMouldHeight, wholeMould(colour, Filling::none)));
  }
  // The batter alone on a clear ground, to lie between the back and a front.
  output.writePng(folder + "bowl-cake.png",
                  kitchen::picture(kMouldWidth, kMouldHeight, [](cairo_t* cr, double line) {
                    bake::mouldFilling(cr, Filling::batter, line);
                  }));
  output.writePng(folder + "befor-baking on table.png",
                  kitchen::picture(kMouldWidth, kMouldHeight, wholeMould(6, Filling::batter)));
  output.writePng(folder + "after--bakingon table.png",
                  kitchen::picture(kMouldWidth, kMouldHeight, wholeMould(6, Filling::baked)));
}

const ModuleRegistration kRegistration("bake-moulds", writeMouldPictures);
}  // namespace
