#pragma once

#include <cstdint>
#include <map>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class DesktopView;

// Turns SDL's input and window events into the scene manager's touches (window pixels) and
// keys and the application's background and foreground calls; the audio pauses in the
// background. The left mouse button is touch 0; fingers take the lowest free id from 1.
class SdlEventTranslator {
 public:
  explicit SdlEventTranslator(const DesktopView& view) : view_(view) {}
  void handle(const SDL_Event& event);

 private:
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void enterBackground();
  void enterForeground();
  // Touches still down when the game leaves the screen never get their end.
  void cancelTouches();

  const DesktopView& view_;
  bool mouseDown_ = false;
  Vec2 mousePixel_;
  struct Finger {
    int touchId;
    Vec2 pixel;
  };
  std::map<int64_t, Finger> fingers_;
  bool inBackground_ = false;
};

// SDL key code to the engine's; None for keys the game has no use for.
KeyCode keyCodeForSdlKey(int32_t sdlKey);

}  // namespace engine
