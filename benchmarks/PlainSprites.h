#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "SpriteMotion.h"
#include "engine/render/Image.h"

namespace bench {

// The same sprites drawn by hand: one SDL_RenderGeometry per sprite, vertices computed here,
// the engine's textures and renderer. The yardstick for the engine's overhead.
class PlainSprites {
 public:
  PlainSprites(SDL_Renderer* renderer, std::vector<SDL_Texture*> textures, int count,
               engine::Size design);
  // Computes where every sprite is in the given frame.
  void update(int frame);
  // Clears and draws every sprite (no present).
  void draw();
  engine::Image readPixels();

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
  engine::Size design_;
  std::vector<SpriteState> states_;
};

}  // namespace bench
