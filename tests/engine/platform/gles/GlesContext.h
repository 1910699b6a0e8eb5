#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/base/Vec2.h"

namespace engine {

// A GL ES 2 context with an RGBA surface, current on this thread from its making: what a
// phone's surface hands the engine, made headless through SDL's offscreen driver.
class GlesContext {
 public:
  explicit GlesContext(Size pixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    videoStarted_ = true;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ =
        SDL_CreateWindow("gles", 0, 0, static_cast<int>(pixels.width),
                         static_cast<int>(pixels.height), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // The desktop views made after this one want SDL's defaults back.
    SDL_GL_ResetAttributes();
    makeCurrent();
  }
  ~GlesContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  GlesContext(const GlesContext&) = delete;
  GlesContext& operator=(const GlesContext&) = delete;

  bool isValid() const { return context_ != nullptr; }
  const char* error() const { return SDL_GetError(); }
  void makeCurrent() {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
  }

 private:
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace engine
