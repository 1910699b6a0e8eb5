#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The render device of the desktop: SDL_Renderer (GL where it can) drawing textured
// triangles with SDL_RenderGeometry. Owns the renderer and every texture made through it.
class SdlRenderDevice : public RenderDevice {
 public:
  // Null (logged) when no renderer can be made for the window.
  static std::unique_ptr<SdlRenderDevice> create(SDL_Window* window);
  ~SdlRenderDevice() override;

  TextureId createTexture(const Image& image) override;
  TextureId createTargetTexture(int width, int height) override;
  void destroyTexture(TextureId texture) override;
  void setTarget(TextureId texture) override;
  void clear(Color4B color) override;
  void drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                     const DeviceVertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void present() override;
  void finish() override;
  bool readPixels(Image& out) override;
  Size outputSize() const override;

  // For code that drives SDL directly next to the engine (the benchmark's plain loop).
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  SDL_Texture* sdlTexture(TextureId texture) const;
  // Name of SDL's render driver ("opengl", "software", ...).
  const char* driverName() const;

 private:
  struct Entry {
    SDL_Texture* texture;
    int blend;  // SDL_BlendMode last set, -1 before the first draw
    Sampling sampling;
  };

  explicit SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureId add(SDL_Texture* texture, Sampling sampling);
  void use(Entry& entry, Sampling sampling);
  void reportOnce(const char* what);

  SDL_Renderer* renderer_;
  std::unordered_map<TextureId, Entry> textures_;
  TextureId lastId_ = 0;
  TextureId target_ = 0;
  int drawBlend_ = -1;
  bool reported_ = false;
};

}  // namespace engine
