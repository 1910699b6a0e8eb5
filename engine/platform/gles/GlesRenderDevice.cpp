/*
 * Draws triangle batches and keeps textures through OpenGL ES 2. Textures live in a map from
 * growing ids to GL names; id 0 stands for the white texture in a draw and for the screen as a
 * target. A draw checks its indices, changes blending and filtering only where the remembered
 * state differs, then refills the one buffer pair. This relies on the buffer bindings and blend
 * state staying as the device left them between draws. Framebuffer, viewport and transform belong
 * together, so bindTarget sets all three whenever the target or the screen size changes.
 */
#include "engine/platform/gles/GlesRenderDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {

// GL can hold several error flags at once, so one call may not empty it; the loop runs until none
// is left.
void clearErrors() {
  while (glGetError() != GL_NO_ERROR) {
  }
}

}  // namespace

GlesRenderDevice::GlesRenderDevice(Size outputSize) : outputSize_(outputSize) {
  // Whatever the platform had bound is its screen (0 on Android, not on every system).
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  screenFramebuffer_ = static_cast<unsigned>(screen);
  // Leaving here keeps white_ and both buffers at 0, which the destructor skips.
  if (!isReady()) return;
  bindVertexLayout();
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  // One white texel serves draws with texture id 0, so they take the same path as textured ones.
  white_ = newTexture(1, 1, kWhite, Sampling::Nearest);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glBlendEquation(GL_FUNC_ADD);
  bindTarget();
}

GlesRenderDevice::~GlesRenderDevice() {
  // After abandonContext these names may belong to other objects in a newer context, so none are
  // deleted.
  if (abandoned_) return;
  for (auto& [id, entry] : textures_) {
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    glDeleteTextures(1, &entry.texture);
  }
  if (white_) glDeleteTextures(1, &white_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

void GlesRenderDevice::bindVertexLayout() {
  // One buffer pair, refilled by every draw; the attribute layout is DeviceVertex itself.
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // Each glVertexAttribPointer call below records the buffer bound at that moment, so binding
  // comes first. Both buffers then stay bound, as drawTriangles fills and draws from them without
  // binding again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const GLsizei stride = sizeof(DeviceVertex);
  glVertexAttribPointer(GlesProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DeviceVertex, x)));
  // GL_TRUE scales the colour bytes to 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(GlesProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(DeviceVertex, color)));
  glVertexAttribPointer(GlesProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DeviceVertex, u)));
  for (GLuint attribute : {GlesProgram::kPosition, GlesProgram::kColor, GlesProgram::kTexCoord})
    glEnableVertexAttribArray(attribute);
}

bool GlesRenderDevice::ownsCurrentContext() const {
  return program_.isInCurrentContext();
}

void GlesRenderDevice::abandonContext() {
  abandoned_ = true;
  program_.forget();
}

void GlesRenderDevice::setOutputSize(Size pixels) {
  outputSize_ = pixels;
  // A texture target keeps its own size; the new screen size is then picked up when setTarget
  // returns to the screen.
  if (target_ == 0) bindTarget();
}

// Returns 0 on failure. With null pixels it only reserves storage, whose contents are undefined
// until drawn or cleared. The new texture is left bound, which is harmless to draws since each
// binds its own.
unsigned GlesRenderDevice::newTexture(int width, int height, const void* rgba, Sampling sampling) {
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (width > maxSize || height > maxSize) {
    logMessage(LogPriority::Error, "gles", "a texture of %dx%d is over the limit of %d", width,
               height, maxSize);
    return 0;
  }
  // An older error still pending would otherwise be blamed on this upload.
  clearErrors();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
  // Only level 0 is uploaded, and the default minifying filter expects mipmaps, so without this
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // ES 2 needs clamping for sides that are not powers of two; with the default repeat such a
  // texture is incomplete and samples as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    logMessage(LogPriority::Error, "gles", "cannot upload a texture of %dx%d: error 0x%x", width,
               height, error);
    glDeleteTextures(1, &texture);
    return 0;
  }
  return texture;
}

RenderDevice::TextureId GlesRenderDevice::add(Entry entry) {
  // Counting up before use makes the first id 1, which keeps 0 free to mean failure, the screen or
  // no texture.
  textures_[++lastId_] = entry;
  return lastId_;
}

RenderDevice::TextureId GlesRenderDevice::createTexture(const Image& image) {
  if (!isReady()) return 0;
  // glTexImage2D reads width * height * 4 bytes whatever the vector holds: a 3x2 image needs 24. A
  // longer buffer is accepted.
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    logMessage(LogPriority::Error, "gles", "cannot upload an image of %dx%d with %zu bytes",
               image.width, image.height, image.rgba.size());
    return 0;
  }
  const Sampling sampling = image.oneColour ? Sampling::Nearest : Sampling::Filtered;
  const unsigned texture = newTexture(image.width, image.height, image.rgba.data(), sampling);
  return texture ? add({texture, 0, image.width, image.height, sampling}) : 0;
}

RenderDevice::TextureId GlesRenderDevice::createTargetTexture(int width, int height) {
  if (!isReady()) return 0;
  if (width < 1 || height < 1) {
    logMessage(LogPriority::Error, "gles", "cannot create a target of %dx%d", width, height);
    return 0;
  }
  const unsigned texture = newTexture(width, height, nullptr, Sampling::Filtered);
  if (!texture) return 0;
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The status had to be read while the new framebuffer was bound. Going back to the current
  // target before testing it covers both the failure and the success path.
  bindTarget();
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    reportOnce(kTargetProblem, "a target of %dx%d is incomplete (0x%x)", width, height, status);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return 0;
  }
  return add({texture, framebuffer, width, height, Sampling::Filtered});
}

void GlesRenderDevice::destroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  if (!abandoned_) {
    if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
    glDeleteTextures(1, &it->second.texture);
  }
  textures_.erase(it);
  // The entry is already gone, so a current target has to be replaced by the screen here, along
  // with its viewport and transform.
  if (target_ == texture) setTarget(0);
}

void GlesRenderDevice::setTarget(TextureId texture) {
  auto it = textures_.find(texture);
  // An ordinary texture has no framebuffer, so it is refused just like an unknown id.
  if (texture && (it == textures_.end() || !it->second.framebuffer)) {
    logMessage(LogPriority::Error, "gles", "no target texture %u; drawing to the screen", texture);
    texture = 0;
  }
  target_ = texture;
  bindTarget();
}

void GlesRenderDevice::bindTarget() {
  // Ids start at 1, so a target_ of 0 is not found and selects the screen.
  auto it = textures_.find(target_);
  const bool screen = it == textures_.end();
  const float width = screen ? outputSize_.width : static_cast<float>(it->second.width);
  const float height = screen ? outputSize_.height : static_cast<float>(it->second.height);
  glBindFramebuffer(GL_FRAMEBUFFER, screen ? screenFramebuffer_ : it->second.framebuffer);
  glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  // An empty size would divide by zero below; the previous transform stays in place.
  if (width <= 0 || height <= 0) return;
  // The screen is flipped, so its rows come top first; a target is not, as a texture's rows
  // are read top first already.
  const float flip = screen ? -1.0f : 1.0f;
  // Scale, then offset, from pixels to clip space. On an 800x600 screen y = 0 gives 1 and y = 600
  // gives -600 * 2 / 600 + 1 = -1; on a target of that size the two ends swap.
  program_.setTransform(2.0f / width, flip * 2.0f / height, -1.0f, -flip);
}

void GlesRenderDevice::clear(Color4B color) {
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlesRenderDevice::finish() {
  glFinish();
}

void GlesRenderDevice::applyBlend(BlendMode blend) {
  // blend_ starts at -1 so that the first draw sets the state instead of trusting GL's defaults.
  if (blend_ == static_cast<int>(blend)) return;
  blend_ = static_cast<int>(blend);
  // The factors of SDL's blend modes, so a phone shows what the desktop shows.
  switch (blend) {
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
      // 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Zero and one leave the destination's alpha as it was; only colour is added.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Premultiplied:
      glEnable(GL_BLEND);
      // The source colour already carries its alpha, so it is not multiplied again.
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
  }
}

void GlesRenderDevice::drawTriangles(TextureId texture, BlendMode blend, Sampling sampling,
                                     const DeviceVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
  if (!isReady() || !vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
  GLuint glTexture = white_;
  Entry* entry = nullptr;
  if (texture != 0) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || it->second.texture == 0) {
      reportOnce(kDrawProblem, "a draw names a texture that does not exist");
      return;
    }
    entry = &it->second;
    glTexture = entry->texture;
  }
  // Checked before any GL state changes, so a refused draw leaves no trace. Both paths below need
  // it: one narrows the indices to 16 bits, the other reads vertices with them directly.
  for (int i = 0; i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= vertexCount) {
      reportOnce(kDrawProblem, "a draw has an index outside its %d vertices", vertexCount);
      return;
    }
  }
  applyBlend(blend);
  glBindTexture(GL_TEXTURE_2D, glTexture);
  // Filtering is stored in the texture object, so it is remembered per entry and set after the
  // bind. The white texture has no entry and stays on nearest.
  if (entry && entry->sampling != sampling) {
    entry->sampling = sampling;
    const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  // ES 2 indexes with 16 bits; a larger batch is drawn unrolled.
  if (vertexCount <= 0x10000) {
    // 65536 vertices still fit, as their highest index is 65535.
    shortIndices_.assign(indices, indices + indexCount);
    glBufferData(GL_ARRAY_BUFFER, vertexCount * sizeof(DeviceVertex), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(uint16_t), shortIndices_.data(),
                 GL_STREAM_DRAW);
    // With an index buffer bound, the null pointer is an offset of 0 into it.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    return;
  }
  unrolled_.clear();
  // Copies one vertex per index, so 70000 vertices with 105000 indices become 105000 vertices in
  // draw order and need no index buffer.
  for (int i = 0; i < indexCount; ++i) unrolled_.push_back(vertices[indices[i]]);
  glBufferData(GL_ARRAY_BUFFER, unrolled_.size() * sizeof(DeviceVertex), unrolled_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, indexCount);
}

// Reads the current target. An empty size returns before out is touched, while a GL error leaves
// out as an empty image.
bool GlesRenderDevice::readPixels(Image& out) {
  auto it = textures_.find(target_);
  const bool screen = it == textures_.end();
  const int width = screen ? static_cast<int>(outputSize_.width) : it->second.width;
  const int height = screen ? static_cast<int>(outputSize_.height) : it->second.height;
  if (width <= 0 || height <= 0) {
    logMessage(LogPriority::Error, "gles", "cannot read pixels of a %dx%d target", width, height);
    return false;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  out.width = width;
  out.height = height;
  out.rgba.resize(row * static_cast<size_t>(height));
  clearErrors();
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    logMessage(LogPriority::Error, "gles", "cannot read pixels: error 0x%x", error);
    out = Image();
    return false;
  }
  // GL reads bottom row first. A target was drawn upside down already, so it reads top first.
  if (screen)
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
      std::swap_ranges(out.rgba.begin() + top * row, out.rgba.begin() + (top + 1) * row,
                       out.rgba.begin() + bottom * row);
  return true;
}

void GlesRenderDevice::reportOnce(Problem problem, const char* format, ...) {
  // Each problem is one bit, remembered for the device's lifetime. Both draw messages share a bit,
  // so whichever comes first silences the other.
  if (reported_ & problem) return;
  reported_ |= problem;
  char message[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof(message), format, arguments);
  va_end(arguments);
  logMessage(LogPriority::Error, "gles", "%s", message);
}

}  // namespace engine
