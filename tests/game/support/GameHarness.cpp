/*
 * Boots the game without a real window and drives it by hand, frame by frame. SetUp points the
 * engine's shared singletons at this test's own folder, and TearDown clears them again because
 * they outlive the fixture. In between, launch or showScene supplies a scene, the touch helpers
 * feed the scene manager directly, and time passes through stepFrames. Queries look through a
 * running fade to the scene coming in.
 */
#include "tests/game/support/GameHarness.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/FileSystem.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/DesktopView.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/View.h"
#include "engine/services/KeyValueStore.h"
#include "support/QueuedAnswers.h"

void GameHarness::SetUp() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.reset();
  manager.startLoop();
  manager.setView(engine::View::createWithoutRenderer(GameApplication::kViewName, {640, 960}));
  manager.setDesignResolution({640, 960});
  manager.setFrameInterval(kFrame);
  engine::FileSystem& files = engine::FileSystem::instance();
  files.setWritableFolder(folder.path());
  files.setDefaultRoot(GAME_DATA_DIR);
  // The list is emptied first, so the search paths of an earlier test cannot pile up under the
  // ones added next.
  files.setSearchPaths({});
  for (const char* path : GameApplication::kSearchPaths) files.addSearchPath(path);
  // The name is appended directly, so the folder's path has to end in a separator.
  engine::KeyValueStore::instance().setFilePath(folder.path() + "settings.sqlite");
}

void GameHarness::TearDown() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.reset();
  manager.startLoop();
  manager.setView(nullptr);
  engine::TextureCache::instance().removeAllTextures();
  engine::SpriteFrameCache::instance().removeSpriteFrames();
  engine::AutoreleasePool::instance().drain();
  // The application goes before the store is closed, so its destructor still runs with the store
  // open.
  application.reset();
  engine::KeyValueStore::instance().close();
  engine::KeyValueStore::instance().setFilePath({});
}

void GameHarness::launch(const std::string& firstScene, Pixels pixels) {
  if (pixels == Pixels::Offscreen) {
    // The final 0 keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::DesktopView* view =
        engine::DesktopView::create(GameApplication::kViewName, {640, 960}, true);
    ASSERT_NE(view, nullptr) << "no offscreen view";
    engine::SceneManager::instance().setView(view);
  }
  // Only one application may exist at a time: a relaunch lets the previous one go first.
  application.reset();
  // make_unique builds the new object before the assignment frees the old one, so without the
  // reset above two applications would overlap.
  application = std::make_unique<GameApplication>();
  application->setFirstScene(firstScene);
  application->setDefaultRoot(GAME_DATA_DIR);
  application->initGLContextAttributes();
  ASSERT_TRUE(application->applicationDidFinishLaunching());
}

void GameHarness::showScene(engine::Scene* scene) {
  ASSERT_NE(scene, nullptr);
  engine::SceneManager::instance().replaceScene(scene);
}

void GameHarness::stepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::waitUntilAnswersQueued();
    engine::SceneManager::instance().stepFrame(kFrame);
  }
}

void GameHarness::stepSeconds(double seconds) {
  // Rounding matters because the division can land just under a whole number, and truncating would
  // then lose a frame.
  stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void GameHarness::touch(engine::TouchPhase phase, float x, float y) {
  engine::SceneManager::instance().handleTouch(phase, kFinger, {x, y});
}

void GameHarness::down(float x, float y) {
  touch(engine::TouchPhase::Began, x, y);
}

void GameHarness::move(float x, float y) {
  touch(engine::TouchPhase::Moved, x, y);
}

void GameHarness::up(float x, float y) {
  touch(engine::TouchPhase::Ended, x, y);
}

void GameHarness::tap(float x, float y) {
  // Both phases arrive with no frame between them, so the effects of a tap show only once the
  // caller steps.
  down(x, y);
  up(x, y);
}

void GameHarness::drag(float fromX, float fromY, float toX, float toY, double seconds, bool lift) {
  // At least one frame, so that a drag of zero seconds still moves and the division by frames
  // below stays valid. The default 0.3 s gives 9 frames, each covering a ninth of the way.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  down(fromX, fromY);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    stepFrames(1);
  }
  // The last move had t = 1, so the finger lifts where it already is. Without the lift it stays
  // down, and the caller has to send the up itself.
  if (lift) up(toX, toY);
}

void GameHarness::keyBack() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.handleKey(engine::KeyCode::Back, true);
  manager.handleKey(engine::KeyCode::Back, false);
}

engine::Scene* GameHarness::runningScene() const {
  engine::Scene* scene = engine::SceneManager::instance().runningScene();
  if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) return fade->incoming();
  return scene;
}

std::string GameHarness::runningSceneName() const {
  engine::Scene* scene = runningScene();
  return scene ? scene->name() : std::string();
}

bool GameHarness::isFading() const {
  return dynamic_cast<engine::TransitionFade*>(engine::SceneManager::instance().runningScene()) !=
         nullptr;
}

engine::Image GameHarness::captureFrame() {
  bool captured = false;
  engine::SceneManager::instance().captureScreen(
      [&](bool saved, const std::string&) { captured = saved; }, "harness-frame.png");
  // The flag is read after exactly one frame; if the capture has not been saved by then, the
  // returned image stays empty.
  stepFrames(1);
  engine::Image image;
  if (captured) engine::decodeImageFile(folder.path() + "harness-frame.png", image);
  return image;
}
