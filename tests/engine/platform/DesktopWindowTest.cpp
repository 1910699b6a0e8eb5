#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/DesktopView.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// A real window on an X display of 1280 x 1024 with no window manager: ctest runs this suite
// under xvfb-run as engine.desktop-window; everywhere else it is skipped.
class DesktopWindowTest : public EngineFixture {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || !driver || std::strcmp(driver, "x11") != 0)
      GTEST_SKIP() << "needs an X display (SDL_VIDEODRIVER=x11)";
    EngineFixture::SetUp();
  }
  void TearDown() override {
    if (IsSkipped()) return;
    EngineFixture::TearDown();
    SceneManager::instance().setView(nullptr);
    AutoreleasePool::instance().drain();
  }

  DesktopView* open(DesktopWindowOptions options) {
    options.keepShape = true;
    DesktopView* view = DesktopView::create("thisGame", options);
    if (view) SceneManager::instance().setView(view);
    return view;
  }
  static SDL_Window* window(DesktopView* view) { return SDL_GetWindowFromID(view->windowId()); }
  static Size points(DesktopView* view) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window(view), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
  }
  // What SDL reports when the player has dragged the window's border to this size.
  static void dragTo(DesktopView* view, int width, int height) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_RESIZED;
    event.window.windowID = view->windowId();
    event.window.data1 = width;
    event.window.data2 = height;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    view->pollEvents();
  }
};

TEST_F(DesktopWindowTest, OpensWithItsTitleAsLargeAsNinetyPercentOfTheScreenInTheShapeAsked) {
  DesktopWindowOptions options;
  options.title = "Party Cake";
  options.frameSize = {640, 960};
  options.fitToScreen = true;
  DesktopView* view = open(options);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isOffscreen());
  EXPECT_STREQ(SDL_GetWindowTitle(window(view)), "Party Cake");
  EXPECT_EQ(view->name(), "thisGame");
  EXPECT_EQ(points(view), Size(614, 921));
  EXPECT_EQ(view->frameSize(), Size(614, 921));
}

TEST_F(DesktopWindowTest, ResizingKeepsTheShapeTheWindowOpenedIn) {
  const struct {
    Size opened;
    Size dragged;
    Size expected;
  } cases[] = {
      {{640, 960}, {660, 960}, {660, 990}},
      {{640, 960}, {640, 600}, {400, 600}},
      // Wider than the screen's height allows: as large as fits.
      {{640, 960}, {800, 960}, {682, 1024}},
      // An exact size of another shape keeps that shape.
      {{800, 600}, {900, 600}, {900, 675}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dragged.width << "x" << c.dragged.height);
    DesktopWindowOptions options;
    options.frameSize = c.opened;
    DesktopView* view = open(options);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->isOffscreen());
    dragTo(view, static_cast<int>(c.dragged.width), static_cast<int>(c.dragged.height));
    EXPECT_EQ(points(view), c.expected);
  }
}

}  // namespace
}  // namespace engine
