/*
 * A view the scene manager already holds wins, and the arguments are then ignored; otherwise one
 * is made and set, and a failed attempt sets nothing, so a later call tries again.
 */
#include "engine/platform/PlatformView.h"

#include "engine/platform/DesktopView.h"
#include "engine/platform/android/GlesSurfaceView.h"
#include "engine/scene/SceneManager.h"

namespace engine {

View* platformView(const std::string& name, Size framePixels, bool headless) {
  SceneManager& manager = SceneManager::instance();
  if (View* view = manager.view()) return view;
  View* view = GlesSurfaceView::hasCurrentContext()
                   ? static_cast<View*>(GlesSurfaceView::create(name, framePixels))
                   : DesktopView::create(name, framePixels, headless);
  if (view) manager.setView(view);
  return view;
}

}  // namespace engine
