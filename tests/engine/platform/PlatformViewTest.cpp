/*
 * Checks that platformView hands back the view the scene manager already has, and otherwise opens
 * a desktop view and sets it there.
 */
#include "engine/platform/PlatformView.h"

#include <gtest/gtest.h>

#include "engine/platform/OffscreenViewFixture.h"

namespace engine {
namespace {

using PlatformViewTest = OffscreenViewFixture;

TEST_F(PlatformViewTest, AViewThePlatformMadeAlreadyIsTheAnswer) {
  DesktopView* made = openView({64, 96});
  ASSERT_NE(made, nullptr);
  // The name, size and offscreen flag asked for here change nothing: the existing view keeps its
  // 64 x 96 pixels.
  EXPECT_EQ(platformView("other", {320, 480}, true), made);
  EXPECT_EQ(made->frameSize(), Size(64, 96));
}

TEST_F(PlatformViewTest, WithoutAViewOrAGlesContextItOpensAnOffscreenDesktopWindow) {
  // The last 0 keeps a driver the environment already names.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SceneManager::instance().setView(nullptr);
  View* view = platformView("made", {32, 48}, true);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(SceneManager::instance().view(), view);
  auto* desktop = dynamic_cast<DesktopView*>(view);
  ASSERT_NE(desktop, nullptr);
  EXPECT_TRUE(desktop->isOffscreen());
  EXPECT_EQ(view->name(), "made");
  EXPECT_EQ(view->frameSize(), Size(32, 48));
}

}  // namespace
}  // namespace engine
