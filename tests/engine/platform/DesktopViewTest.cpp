/*
 * Pushes SDL events and checks what the desktop view turns them into: engine touches, key codes,
 * application calls or the end of the main loop. A test opens a view, registers recording
 * listeners where it needs them, queues events with the static helpers and then polls, which
 * handles the queued events in order. Window pixels count down from the top left, while design
 * points count up from the bottom left of a 640 by 960 space stretched over the window.
 */
#include "engine/platform/DesktopView.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/platform/RecordingApplication.h"
#include "support/RecordingAudio.h"

namespace engine {
namespace {

// Values copied out of a touch during its callback, so they can be compared after the poll.
struct SeenTouch {
  TouchPhase phase;
  int id;
  Vec2 location;
};

class DesktopViewTest : public OffscreenViewFixture {
 protected:
  // Every touch that reaches the scene manager's dispatcher, in design points.
  void listenToTouches() {
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch& t) {
      touches.push_back({TouchPhase::Began, t.id, t.location});
      // Claiming the touch is what makes its later phases arrive here.
      return true;
    };
    listener->onTouchMoved = [this](Touch& t) {
      touches.push_back({TouchPhase::Moved, t.id, t.location});
    };
    listener->onTouchEnded = [this](Touch& t) {
      touches.push_back({TouchPhase::Ended, t.id, t.location});
    };
    listener->onTouchCancelled = [this](Touch& t) {
      touches.push_back({TouchPhase::Cancelled, t.id, t.location});
    };
    // A fixed priority ties the listener to no node, so the tests need no scene.
    SceneManager::instance().eventDispatcher().addEventListenerWithFixedPriority(listener, -1);
  }
  void listenToKeys() {
    auto* listener = KeyboardListener::create();
    listener->onKeyPressed = [this](KeyCode key) { keys.push_back({key, true}); };
    listener->onKeyReleased = [this](KeyCode key) { keys.push_back({key, false}); };
    SceneManager::instance().eventDispatcher().addEventListenerWithFixedPriority(listener, -1);
  }

  // A fatal failure in here returns from this helper alone; the calling test carries on.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that matches the event
    // type.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.which = which;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = button;
      event.button.which = which;
    }
    push(event);
  }
  // Positions are fractions of the window from 0 to 1, as SDL reports fingers, not pixels.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    push(event);
  }
  static void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    push(event);
  }
  // A window id of 0 stands for the current view's window, so a view must be open then. Any other
  // value addresses the event to that window.
  static void window(SDL_WindowEventID id, Uint32 windowId = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.windowID =
        windowId ? windowId
                 : static_cast<DesktopView*>(SceneManager::instance().view())->windowId();
    push(event);
  }
  void poll() { SceneManager::instance().view()->pollEvents(); }

  std::vector<SeenTouch> touches;
  std::vector<std::pair<KeyCode, bool>> keys;
};

TEST_F(DesktopViewTest, FrameSizeIsTheWindowInPixelsAndTheDesignSpaceIsStretchedOntoIt) {
  DesktopView* view = openView({1080, 1920});
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isOffscreen());
  EXPECT_EQ(view->frameSize(), Size(1080, 1920));
  EXPECT_EQ(SceneManager::instance().windowSizeInPixels(), Size(1080, 1920));
  EXPECT_EQ(SceneManager::instance().designSize(), Size(640, 960));
  // 1080 / 640 is 1.6875 across while 1920 / 960 is 2 down: each axis has its own scale and
  // proportions are not kept.
  EXPECT_FLOAT_EQ(view->scaleX(), 1080.0f / 640);
  EXPECT_FLOAT_EQ(view->scaleY(), 2.0f);
}

TEST_F(DesktopViewTest, AnOffscreenWindowKeepsItsSize) {
  DesktopView* view = openView({320, 480});
  ASSERT_NE(view, nullptr);
  LogRecorder log;
  view->setFrameSize({640, 960});
  EXPECT_EQ(view->frameSize(), Size(320, 480));
  EXPECT_TRUE(log.contains("keeps its size"));
}

TEST_F(DesktopViewTest, AClickAtAWindowPixelReachesTheDesignPointOfTheExactFit) {
  struct Case {
    Size window;
    Vec2 pixel;
    Vec2 design;
  };
  // The design x is pixel x * 640 / width, and the design y is 960 - pixel y * 960 / height. In
  // the 768 by 1024 window, pixel (96, 1016) gives x = 80 and y = 960 - 952.5 = 7.5.
  const Case cases[] = {
      {{1080, 1920}, {540, 960}, {320, 480}}, {{1080, 1920}, {0, 0}, {0, 960}},
      {{1080, 1920}, {108, 1728}, {64, 96}},  {{1080, 1920}, {1080, 1920}, {640, 0}},
      {{768, 1024}, {384, 512}, {320, 480}},  {{768, 1024}, {120, 256}, {100, 720}},
      {{768, 1024}, {768, 1024}, {640, 0}},   {{768, 1024}, {96, 1016}, {80, 7.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.window.width << "x" << c.window.height << " at "
                                      << c.pixel.x << "," << c.pixel.y);
    ASSERT_NE(openView(c.window), nullptr);
    touches.clear();
    listenToTouches();
    mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.pixel.x), static_cast<int>(c.pixel.y));
    poll();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].id, 0);
    EXPECT_NEAR(touches[0].location.x, c.design.x, 1e-3);
    EXPECT_NEAR(touches[0].location.y, c.design.y, 1e-3);
    // No button release was sent, so the claim on touch 0 is closed by hand before the next case
    // uses that id again.
    SceneManager::instance().handleTouch(TouchPhase::Cancelled, 0, {});
    // Otherwise the listeners of earlier cases would stay registered beside the new one.
    SceneManager::instance().eventDispatcher().removeAllEventListeners();
  }
}

TEST_F(DesktopViewTest, TheLeftButtonIsTouchZeroAndMovesOnlyCountWhileItIsDown) {
  ASSERT_NE(openView({640, 960}), nullptr);
  listenToTouches();
  // No button is down yet, so this motion makes no touch, and neither does the right button after
  // it.
  mouse(SDL_MOUSEMOTION, 10, 10);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 860, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 100, 860);
  mouse(SDL_MOUSEMOTION, 110, 850);
  // SDL marks mouse events that it makes from finger input with this id. Counting them would
  // report the same finger twice.
  mouse(SDL_MOUSEMOTION, 300, 300, 0, SDL_TOUCH_MOUSEID);
  mouse(SDL_MOUSEBUTTONUP, 120, 840);
  // The button is already up, so neither this motion nor the second release counts.
  mouse(SDL_MOUSEMOTION, 130, 830);
  mouse(SDL_MOUSEBUTTONUP, 130, 830);
  poll();
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  // The window has the design size, so only y changes: 960 - 860 = 100.
  EXPECT_EQ(touches[0].location, Vec2(100, 100));
  EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[1].location, Vec2(110, 110));
  EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[2].location, Vec2(120, 120));
}

TEST_F(DesktopViewTest, FingersTakeTheLowestFreeIdFromOneAndArriveInPixels) {
  ASSERT_NE(openView({320, 480}), nullptr);
  listenToTouches();
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 78, 0.25f, 0.75f);
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  // Finger 77 has just been lifted, so this one takes over id 1 while finger 78 keeps id 2.
  finger(SDL_FINGERDOWN, 79, 1.0f, 0.0f);
  // Finger 12 was never put down, so its motion is dropped and six events give five touches.
  finger(SDL_FINGERMOTION, 12, 0.1f, 0.1f);
  finger(SDL_FINGERMOTION, 78, 0.0f, 1.0f);
  poll();
  ASSERT_EQ(touches.size(), 5u);
  // Id 0 belongs to the left mouse button, which is why fingers start at 1.
  EXPECT_EQ(touches[0].id, 1);
  EXPECT_EQ(touches[0].location, Vec2(320, 480));
  EXPECT_EQ(touches[1].id, 2);
  // A quarter across and three quarters down is pixel (80, 360). Doubling gives (160, 720), and
  // turning y over gives 960 - 720 = 240.
  EXPECT_EQ(touches[1].location, Vec2(160, 240));
  EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
  EXPECT_EQ(touches[2].id, 1);
  EXPECT_EQ(touches[2].location, Vec2(320, 720));
  EXPECT_EQ(touches[3].id, 1);
  EXPECT_EQ(touches[3].location, Vec2(640, 960));
  EXPECT_EQ(touches[4].phase, TouchPhase::Moved);
  EXPECT_EQ(touches[4].id, 2);
  EXPECT_EQ(touches[4].location, Vec2(0, 0));
}

TEST_F(DesktopViewTest, KeysMapToTheEngineCodesOncePerPress) {
  ASSERT_NE(openView({64, 96}), nullptr);
  listenToKeys();
  // Several SDL keys can share one engine code: the back key counts as Escape and the keypad's
  // Enter as Return.
  const std::pair<SDL_Keycode, KeyCode> table[] = {
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_TAB, KeyCode::Tab},
      {SDLK_MENU, KeyCode::Menu},
      {SDLK_PAUSE, KeyCode::Pause},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
  };
  for (const auto& [sym, code] : table) {
    SCOPED_TRACE(SDL_GetKeyName(sym));
    keys.clear();
    key(SDL_KEYDOWN, sym);
    // The repeat of a key held down must not count as another press, so three events leave two
    // entries.
    key(SDL_KEYDOWN, sym, true);
    key(SDL_KEYUP, sym);
    poll();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], std::make_pair(code, true));
    EXPECT_EQ(keys[1], std::make_pair(code, false));
  }
  keys.clear();
  // This key has no engine code in the view's mapping, so it is dropped before it reaches a
  // listener.
  key(SDL_KEYDOWN, SDLK_a);
  poll();
  EXPECT_TRUE(keys.empty());
}

TEST_F(DesktopViewTest, MinimisingIsOneTripToTheBackgroundThatCancelsTouchesAndPausesTheAudio) {
  ASSERT_NE(openView({640, 960}), nullptr);
  RecordingApplication application;
  RecordingAudio audio;
  listenToTouches();
  mouse(SDL_MOUSEBUTTONDOWN, 10, 950);
  finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  // The window is already in the foreground, so being shown changes nothing and causes no call.
  window(SDL_WINDOWEVENT_SHOWN);
  // Addressed to another window and therefore ignored.
  window(SDL_WINDOWEVENT_MINIMIZED, 9999);
  window(SDL_WINDOWEVENT_MINIMIZED);
  // Minimised and hidden both lead to the background. The second finds the view already there, so
  // the application hears a single call.
  window(SDL_WINDOWEVENT_HIDDEN);
  poll();
  EXPECT_EQ(application.calls, std::vector<std::string>{"background"});
  EXPECT_TRUE(audio.isPaused());
  ASSERT_EQ(touches.size(), 4u);
  // The first two entries are the began touches; the cancels follow with the mouse as 0 and the
  // finger as 1.
  EXPECT_EQ(touches[2].phase, TouchPhase::Cancelled);
  EXPECT_EQ(touches[2].id, 0);
  EXPECT_EQ(touches[3].phase, TouchPhase::Cancelled);
  EXPECT_EQ(touches[3].id, 1);

  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_SHOWN);
  // Touch 0 was cancelled on the way to the background, so this release has nothing to end and the
  // count stays at 4.
  mouse(SDL_MOUSEBUTTONUP, 10, 950);
  poll();
  EXPECT_EQ(application.calls, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_FALSE(audio.isPaused());
  EXPECT_EQ(touches.size(), 4u);
}

TEST_F(DesktopViewTest, QuittingOrClosingTheWindowEndsTheMainLoop) {
  DesktopView* view = openView({64, 96});
  ASSERT_NE(view, nullptr);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  poll();
  EXPECT_TRUE(SceneManager::instance().isMainLoopEnded());
  // A quit ends the main loop but leaves the window open, whereas closing the window below does
  // both.
  EXPECT_TRUE(view->isOpen());

  // Clears the ended state, so that the close can be seen to set it again. The view has to survive
  // the reset, because the helpers look it up in the scene manager.
  SceneManager::instance().reset();
  window(SDL_WINDOWEVENT_CLOSE, 9999);
  poll();
  EXPECT_TRUE(view->isOpen());
  window(SDL_WINDOWEVENT_CLOSE);
  poll();
  EXPECT_TRUE(SceneManager::instance().isMainLoopEnded());
  EXPECT_FALSE(view->isOpen());
}

}  // namespace
}  // namespace engine
