/*
 * Sorts SDL events by type and passes them on to the scene manager or the application. Touches
 * that are down are remembered with their latest pixel, so that a move or an end goes out only for
 * a touch that began. Going to the background cancels them, pauses the audio and then tells the
 * application; coming back tells the application first and resumes the audio last. inBackground_
 * lets each change through once, since a window event and an app event can report the same one.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/DesktopView.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AudioPlayer.h"

namespace engine {

KeyCode keyCodeForSdlKey(int32_t sdlKey) {
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_SCROLLLOCK:
      return KeyCode::ScrollLock;
    case SDLK_PRINTSCREEN:
      return KeyCode::Print;
    case SDLK_SYSREQ:
      return KeyCode::SysReq;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return KeyCode::Menu;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    default:
      return KeyCode::None;
  }
}

void SdlEventTranslator::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      handleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      handleFinger(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          event.window.event == SDL_WINDOWEVENT_HIDDEN)
        enterBackground();
      else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
               event.window.event == SDL_WINDOWEVENT_SHOWN)
        enterForeground();
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_QUIT:
      SceneManager::instance().endMainLoop();
      break;
    default:
      break;
  }
}

void SdlEventTranslator::handleMouse(const SDL_Event& event) {
  SceneManager& manager = SceneManager::instance();
  if (event.type == SDL_MOUSEMOTION) {
    // Fingers arrive on their own; SDL's mouse copies of them would be a second touch.
    if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) return;
    // Kept as well as sent, because cancelTouches has no event to take a position from and reports
    // the latest one.
    mousePixel_ = view_.windowPointToPixel(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y));
    manager.handleTouchInWindow(TouchPhase::Moved, 0, mousePixel_);
    return;
  }
  if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
  mousePixel_ = view_.windowPointToPixel(static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    mouseDown_ = true;
    manager.handleTouchInWindow(TouchPhase::Began, 0, mousePixel_);
  } else if (mouseDown_) {
    // A release that comes after cancelTouches finds mouseDown_ false and is dropped: the game has
    // already been told that touch 0 was cancelled.
    mouseDown_ = false;
    manager.handleTouchInWindow(TouchPhase::Ended, 0, mousePixel_);
  }
}

void SdlEventTranslator::handleFinger(const SDL_Event& event) {
  const Size frame = view_.frameSize();
  // SDL gives fingers as fractions of the window, so 0.5 across a frame 640 wide is pixel 320. The
  // mouse comes in window coordinates and needs windowPointToPixel instead.
  const Vec2 pixel{event.tfinger.x * frame.width, event.tfinger.y * frame.height};
  SceneManager& manager = SceneManager::instance();
  auto it = fingers_.find(event.tfinger.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // Dropped before the search below, so that a repeated down of one finger does not hold its own
    // old id against itself.
    if (it != fingers_.end()) fingers_.erase(it);
    int touchId = 1;
    // With ids 1 and 3 down, 1 is taken and 2 is free, so the new finger gets 2 and the others
    // keep theirs.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [touchId](const auto& entry) { return entry.second.touchId == touchId; }))
      ++touchId;
    fingers_[event.tfinger.fingerId] = {touchId, pixel};
    manager.handleTouchInWindow(TouchPhase::Began, touchId, pixel);
    return;
  }
  // A finger that was cancelled in the background may still move or lift; it is no longer in the
  // map, so the game hears nothing more of it.
  if (it == fingers_.end()) return;
  const int touchId = it->second.touchId;
  it->second.pixel = pixel;
  // The id was copied above because the entry ends here, before the game is called.
  if (event.type == SDL_FINGERUP) fingers_.erase(it);
  manager.handleTouchInWindow(event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved,
                              touchId, pixel);
}

void SdlEventTranslator::handleKey(const SDL_Event& event) {
  // Held keys repeat; the game wants one press (a held back key must not close two dialogs).
  if (event.key.repeat) return;
  const KeyCode key = keyCodeForSdlKey(event.key.keysym.sym);
  if (key == KeyCode::None) return;
  // Releases go through too, with false, so the game can tell how long a key is held.
  SceneManager::instance().handleKey(key, event.type == SDL_KEYDOWN);
}

void SdlEventTranslator::cancelTouches() {
  SceneManager& manager = SceneManager::instance();
  if (mouseDown_) {
    mouseDown_ = false;
    manager.handleTouchInWindow(TouchPhase::Cancelled, 0, mousePixel_);
  }
  // The map is emptied before the game is called, so the loop runs over a list that the handlers
  // cannot change, and later events of these fingers find nothing. The clear is needed because a
  // moved-from map may hold anything.
  const auto fingers = std::move(fingers_);
  fingers_.clear();
  for (const auto& [fingerId, finger] : fingers)
    manager.handleTouchInWindow(TouchPhase::Cancelled, finger.touchId, finger.pixel);
}

void SdlEventTranslator::enterBackground() {
  if (inBackground_) return;
  inBackground_ = true;
  // First, so that the game sees its touches end before it is told that it is in the background.
  cancelTouches();
  // As on a phone, the platform silences a game that leaves the screen.
  if (AudioPlayer* audio = activeAudioPlayer()) audio->pauseAll();
  if (Application* application = Application::instance())
    application->applicationDidEnterBackground();
}

void SdlEventTranslator::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  if (Application* application = Application::instance())
    application->applicationWillEnterForeground();
  if (AudioPlayer* audio = activeAudioPlayer()) audio->resumeAll();
}

}  // namespace engine
