#pragma once

#include <string>
#include <vector>

#include "draw/Canvas.h"

class AssetOutput;

// Packs named frames into one texture and writes it with its frames plist. Frames are
// placed on shelves, tallest first, with a gap so that filtering never bleeds between them;
// the plist lists them in the order they were added.
class SpriteSheet {
 public:
  void add(const std::string& frameName, Canvas frame);
  // Writes plistPath and the texture beside it (same name, ".png"); both relative to data/.
  void write(AssetOutput& output, const std::string& plistPath) const;

 private:
  struct Frame {
    std::string name;
    Canvas image;
  };
  struct Placement {
    int x, y;
  };
  // One placement per frame, in the order the frames were added.
  std::vector<Placement> pack(int& width, int& height) const;

  std::vector<Frame> frames_;
};
