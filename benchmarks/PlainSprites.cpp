/*
 * Computes each sprite's state for a frame and draws it as two triangles straight through SDL.
 * update must come before draw, which reads the stored states and does the rotation, scaling and
 * change of coordinates itself. Nothing is batched: each sprite costs one SDL call.
 */
#include "PlainSprites.h"

#include <cmath>
#include <numbers>

namespace bench {

PlainSprites::PlainSprites(SDL_Renderer* renderer, std::vector<SDL_Texture*> textures, int count,
                           engine::Size design)
    : renderer_(renderer),
      textures_(std::move(textures)),
      design_(design),
      states_(static_cast<size_t>(count)) {
  // Without blending, the alpha in the vertices would not fade the sprites.
  for (SDL_Texture* texture : textures_) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void PlainSprites::update(int frame) {
  for (size_t i = 0; i < states_.size(); ++i)
    states_[i] = spriteState(static_cast<int>(i), frame, design_);
}

void PlainSprites::draw() {
  int width = 0;
  int height = 0;
  // Asked for on each draw because the output size can change. An output 1280 wide for a design
  // 640 wide gives a scale of 2.
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const float scaleX = static_cast<float>(width) / design_.width;
  const float scaleY = static_cast<float>(height) / design_.height;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The triangles share the edge from corner 1 to corner 2, so four vertices are enough.
  static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
  // Corners bottom-left, bottom-right, top-left, top-right, about the sprite's centre.
  static const float kCornerX[4] = {-0.5f, 0.5f, -0.5f, 0.5f};
  static const float kCornerY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
  static const float kU[4] = {0, 1, 0, 1};
  // Texture rows count from the top, so the bottom corners take 1.
  static const float kV[4] = {1, 1, 0, 0};
  for (size_t i = 0; i < states_.size(); ++i) {
    const SpriteState& s = states_[i];
    const float radians = s.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float sn = std::sin(radians);
    SDL_Vertex vertices[4];
    for (int k = 0; k < 4; ++k) {
      const float x = kCornerX[k] * kSpriteSize * s.scale;
      const float y = kCornerY[k] * kSpriteSize * s.scale;
      // Clockwise in the design space, whose y points up.
      const float designX = s.position.x + x * c + y * sn;
      // At 90 degrees the corner offset (50, 0) becomes (0, -50): what pointed right now points
      // down, a clockwise turn. The y axis is flipped below because SDL counts from the top, so a
      // design height of 960 lands on row 0.
      const float designY = s.position.y - x * sn + y * c;
      vertices[k] = {{designX * scaleX, (design_.height - designY) * scaleY},
                     {255, 255, 255, s.alpha},
                     {kU[k], kV[k]}};
    }
    SDL_RenderGeometry(renderer_, textures_[i % textures_.size()], vertices, 4, kIndices, 6);
  }
}

engine::Image PlainSprites::readPixels() {
  engine::Image image;
  SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
  // Four bytes per pixel with no padding between rows, which the pitch passed below must match.
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                       image.width * 4);
  return image;
}

}  // namespace bench
