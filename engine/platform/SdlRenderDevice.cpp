/*
 * Draws triangles with an SDL renderer, to the screen or into a target texture. Each texture is
 * kept under an id with the blend and sampling last set on it; id 0 means no texture in a draw,
 * the screen as a target, and failure from the create calls. A draw looks up its entry, changes
 * only the state that differs and hands the vertices to SDL, which may hold them in a queue until
 * it is flushed or presented.
 */
#include "engine/platform/SdlRenderDevice.h"

#include <SDL2/SDL.h>

#include <cstddef>

#include "engine/base/Log.h"

namespace engine {

namespace {

// DeviceVertex is handed to SDL_RenderGeometryRaw in place, with strides, so its colour must
// be four bytes in SDL_Color's order.
static_assert(sizeof(Color4B) == sizeof(SDL_Color));
static_assert(offsetof(Color4B, r) == offsetof(SDL_Color, r) &&
              offsetof(Color4B, a) == offsetof(SDL_Color, a));

SDL_BlendMode sdlBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Premultiplied:
      // The source colour already carries its alpha, so it is added as it stands: 0.25 at alpha
      // 0.5 over 0.8 gives 0.25 + 0.8 * 0.5 = 0.65. SDL's ordinary blend would multiply it by
      // alpha a second time.
      return SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_ScaleMode scaleMode(Sampling sampling) {
  return sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::create(SDL_Window* window) {
  // Batching lets SDL merge state changes; it is off by default once a driver is named.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // With -1 SDL takes the first driver that has the flags asked for.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    logMessage(LogPriority::Warn, "render", "no accelerated renderer (%s), drawing in software",
               SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    logMessage(LogPriority::Error, "render", "cannot create a renderer: %s", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer));
}

SdlRenderDevice::~SdlRenderDevice() {
  // Textures go first: destroying the renderer frees those it still has, and their pointers here
  // would then be dangling.
  for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
  SDL_DestroyRenderer(renderer_);
}

const char* SdlRenderDevice::driverName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

RenderDevice::TextureId SdlRenderDevice::add(SDL_Texture* texture, Sampling sampling) {
  SDL_SetTextureScaleMode(texture, scaleMode(sampling));
  // Ids count up instead of filling gaps, so an id kept after destroyTexture does not come to mean
  // a newer texture. The -1 equals none of the modes sdlBlend gives, so the first draw sets the
  // blend.
  textures_[++lastId_] = {texture, -1, sampling};
  return lastId_;
}

void SdlRenderDevice::use(Entry& entry, Sampling sampling) {
  // The early return keeps batches whole: a flush at each draw would undo the merging that create
  // asks for. Switching one texture between samplings within a frame costs a flush each time.
  if (entry.sampling == sampling) return;
  entry.sampling = sampling;
  // SDL's GL renderers set the filter at once rather than in turn with the draws queued, so
  // the queue is drawn first. (They bind the texture behind their record of what is bound;
  // the draw of this texture that follows binds it again by the record.)
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(entry.texture, scaleMode(sampling));
}

RenderDevice::TextureId SdlRenderDevice::createTexture(const Image& image) {
  // SDL reads width * 4 bytes for each row and does not know the buffer's length, so a short one
  // would be read past its end. A 64x32 image needs 8192 bytes.
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    logMessage(LogPriority::Error, "render", "cannot upload an image of %dx%d with %zu bytes",
               image.width, image.height, image.rgba.size());
    return 0;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture || SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) != 0) {
    logMessage(LogPriority::Error, "render", "cannot upload a texture of %dx%d: %s", image.width,
               image.height, SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return 0;
  }
  // Every texel alike: the nearest is what filtering gives, and what the renderer asks for.
  return add(texture, image.oneColour ? Sampling::Nearest : Sampling::Filtered);
}

RenderDevice::TextureId SdlRenderDevice::createTargetTexture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    logMessage(LogPriority::Error, "render", "cannot create a target of %dx%d: %s", width, height,
               SDL_GetError());
    return 0;
  }
  return add(texture, Sampling::Filtered);
}

void SdlRenderDevice::destroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  // Back to the screen before the texture goes, so that later draws are not aimed at it.
  if (target_ == texture) setTarget(0);
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

SDL_Texture* SdlRenderDevice::sdlTexture(TextureId texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void SdlRenderDevice::setTarget(TextureId texture) {
  SDL_Texture* target = texture ? sdlTexture(texture) : nullptr;
  if (texture && !target) {
    logMessage(LogPriority::Error, "render", "no target texture %u; drawing to the screen",
               texture);
    // The null pointer chosen above selects the screen, and target_ must record the same.
    texture = 0;
  }
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    logMessage(LogPriority::Error, "render", "cannot set the target: %s", SDL_GetError());
    return;
  }
  // Recorded only once SDL has accepted the change; after a failure the former id stays.
  target_ = texture;
}

void SdlRenderDevice::clear(Color4B color) {
  // The draw colour stays set afterwards, which does not matter to drawTriangles, as its vertices
  // bring their own colours.
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                                    const DeviceVertex* vertices, int vertexCount,
                                    const int* indices, int indexCount) {
  if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
  const SDL_BlendMode mode = sdlBlend(blend);
  SDL_Texture* sdlTexture = nullptr;
  if (texture != 0) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
      reportOnce("a draw names a texture that does not exist");
      return;
    }
    sdlTexture = it->second.texture;
    use(it->second, sampling);
    // SDL keeps a blend mode on each texture and another on the renderer for untextured draws. The
    // two are remembered apart, in the entry and in drawBlend_, and setting one does not change
    // the other.
    if (it->second.blend != mode) {
      SDL_SetTextureBlendMode(sdlTexture, mode);
      it->second.blend = mode;
    }
  } else if (drawBlend_ != mode) {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    drawBlend_ = mode;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
  const int stride = sizeof(DeviceVertex);
  // Nothing is copied into separate arrays: SDL steps from vertex to vertex by the stride and
  // reads two floats at x and two at u. So y must directly follow x in DeviceVertex, and v must
  // follow u.
  if (SDL_RenderGeometryRaw(
          renderer_, sdlTexture, &vertices->x, stride,
          reinterpret_cast<const SDL_Color*>(bytes + offsetof(DeviceVertex, color)), stride,
          &vertices->u, stride, vertexCount, indices, indexCount, sizeof(int)) != 0)
    reportOnce(SDL_GetError());
}

void SdlRenderDevice::reportOnce(const char* what) {
  // One message for the life of the device, whatever the later causes are: a draw that fails tends
  // to fail again every frame and would flood the log.
  if (reported_) return;
  reported_ = true;
  logMessage(LogPriority::Error, "render", "cannot draw: %s", what);
}

void SdlRenderDevice::present() {
  SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::finish() {
  // The flush hands the queued draws to the driver; glFinish then waits until they are done. Its
  // address is looked up at the first call and kept. Without it, or without a current GL context,
  // only the flush happens.
  SDL_RenderFlush(renderer_);
  // SDL has no call for it; its GL renderers keep their context current on this thread.
  using GlFinish = void (*)();
  static const auto glFinish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
  if (glFinish && SDL_GL_GetCurrentContext()) glFinish();
}

bool SdlRenderDevice::readPixels(Image& out) {
  int width = 0;
  int height = 0;
  // Reads whatever is being drawn to now, so a caller who wants the screen must set target 0
  // first. The size has to come from the same place as the pixels.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  const int sized = target ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height)
                           : SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (sized != 0 || width <= 0 || height <= 0) {
    logMessage(LogPriority::Error, "render", "cannot size the target: %s", SDL_GetError());
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                           width * 4) != 0) {
    logMessage(LogPriority::Error, "render", "cannot read pixels: %s", SDL_GetError());
    // The buffer already has its full size here, so it is emptied rather than left looking like a
    // picture. A failure to get the size returns earlier, with out untouched.
    out = Image();
    return false;
  }
  return true;
}

Size SdlRenderDevice::outputSize() const {
  int width = 0;
  int height = 0;
  // Both stay 0 when SDL cannot tell, so a failure gives an empty size.
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
