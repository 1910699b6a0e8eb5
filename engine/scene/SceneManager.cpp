/*
 * Runs the frame loop around one running scene. stepFrame drains work from other threads, steps
 * actions and then scheduled callbacks, makes a requested scene change, draws, and last releases
 * autoreleased objects and runs the end-of-frame work. While a scene runs, a replace request is
 * only stored; setNextScene carries it out between the updates and the drawing, and a fade
 * completes later through finishTransition. Touches and keys go to the event dispatcher when the
 * platform reports them, not at a fixed point of the frame.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/assets/FileSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameEndWork.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/FrameObserver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/View.h"
#include "engine/services/ServiceTrace.h"

namespace engine {

SceneManager& SceneManager::instance() {
  // Never destroyed: nodes released during static destruction still reach it.
  static SceneManager* manager = new SceneManager();
  return *manager;
}

void SceneManager::setView(View* view) {
  view_ = view;
}

void SceneManager::setDesignResolution(Size design) {
  // Without a view the request is dropped, not remembered, so the view has to be set first.
  if (view_) view_->setDesignResolutionSize(design, ResolutionPolicy::ExactFit);
}

Size SceneManager::designSize() const {
  return view_ ? view_->designResolutionSize() : Size(640, 960);
}

Size SceneManager::visibleSize() const {
  return view_ ? view_->visibleSize() : designSize();
}

Vec2 SceneManager::visibleOrigin() const {
  return view_ ? view_->visibleOrigin() : Vec2();
}

Size SceneManager::windowSizeInPixels() const {
  return view_ ? view_->frameSize() : Size();
}

void SceneManager::runWithScene(Scene* scene) {
  assert(scene && "runWithScene of a null scene");
  assert(!runningScene_ && "runWithScene while a scene runs; use replaceScene");
  if (frameObserver_) frameObserver_->sceneHandedOver(scene);
  // Set before onEnter, so code that runs there already finds this scene through runningScene().
  runningScene_ = scene;
  traceEvent("scene", {{"name", scene->name()}});
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
}

void SceneManager::replaceScene(Scene* scene) {
  assert(scene && "replaceScene of a null scene");
  // With nothing running there is nothing to swap out, so the scene is entered inside this call
  // instead of later in the frame.
  if (!runningScene_) {
    runWithScene(scene);
    return;
  }
  if (frameObserver_) frameObserver_->sceneHandedOver(scene);
  // The last request before the swap wins; an earlier pending scene is dropped without having been
  // entered.
  nextScene_ = scene;
}

void SceneManager::replaceSceneWithFade(Scene* scene, float duration, Color3B color) {
  assert(scene && "replaceSceneWithFade of a null scene");
  if (!runningScene_) {
    runWithScene(scene);
    return;
  }
  if (frameObserver_) frameObserver_->sceneHandedOver(scene);
  // The outgoing scene is not given here: setNextScene attaches whichever scene is running when
  // the fade really starts.
  nextScene_ = TransitionFade::create(duration, scene, color);
}

void SceneManager::setNextScene() {
  // Emptied before any scene callback runs, so a replaceScene made from onEnter or onExit is kept
  // and carried out in the next frame.
  RefPtr<Scene> next = std::move(nextScene_);
  // This reference keeps the old scene alive through its exit calls and past the assignment to
  // runningScene_.
  RefPtr<Scene> previous = runningScene_;
  auto* incomingTransition = dynamic_cast<TransitionFade*>(next.get());
  if (auto* runningTransition = dynamic_cast<TransitionFade*>(previous.get())) {
    // A new change while a fade runs: both scenes of the fade leave at once.
    runningTransition->abandon();
    if (incomingTransition) incomingTransition->replaceOutgoing(nullptr);
    // abandon() has already taken both scenes out, so clearing this skips the exit calls below and
    // leaves a new fade without an outgoing scene.
    previous.reset();
  }
  // Under a fade the old scene must stay entered, as it is still drawn in the first half; the fade
  // makes these exit calls itself when it finishes.
  if (previous && !incomingTransition) {
    previous->onExitTransitionDidStart();
    previous->onExit();
    previous->cleanup();
  }
  if (incomingTransition) {
    if (previous) incomingTransition->replaceOutgoing(previous.get());
    // finishTransition switches the dispatcher on again.
    eventDispatcher_.setEnabled(false);
  }
  runningScene_ = next;
  // A fade is not traced itself; its incoming scene is traced once it takes over in
  // finishTransition.
  if (!incomingTransition) traceEvent("scene", {{"name", next->name()}});
  next->onEnter();
  if (!incomingTransition) next->onEnterTransitionDidFinish();
}

// Reached from TransitionFade::finish, after the incoming scene has had both its enter calls, so
// only the fade is left to exit here.
void SceneManager::finishTransition(Scene* incoming) {
  RefPtr<Scene> transition = runningScene_;
  runningScene_ = incoming;
  traceEvent("scene", {{"name", incoming->name()}});
  eventDispatcher_.setEnabled(true);
  if (transition) {
    transition->onExit();
    transition->cleanup();
    // The transition is still on the stack of this call; let it go at the end of the frame.
    transition->retain();
    transition->autorelease();
  }
}

void SceneManager::stopLoop() {
  loopStopped_ = true;
  FrameEndWork::instance().setRunAtOnce(true);
  FrameEndWork::instance().run();
}

void SceneManager::startLoop() {
  loopStopped_ = false;
  FrameEndWork::instance().setRunAtOnce(false);
}

void SceneManager::stepFrame(double dt) {
  // Neither the frame count nor the game time advances while stopped, so the game resumes where it
  // left off.
  if (loopStopped_) return;
  if (frameObserver_) frameObserver_->frameBegan();
  GameThreadQueue::instance().drain();
  ++frameCount_;
  time_ += dt;
  actionManager_.update(dt);
  scheduler_.update(dt);
  // The swap waits until both updates have returned, so a callback can ask for a new scene without
  // its own being torn down under it. A fade started here is first drawn with no time elapsed, as
  // its own update comes in the next frame.
  if (nextScene_) setNextScene();
  if (frameObserver_) frameObserver_->drawBegan();
  drawFrame();
  // Drained after drawing, so an object autoreleased during the updates lives at least until the
  // frame that may show it is drawn.
  AutoreleasePool::instance().drain();
  FrameEndWork::instance().run();
  if (frameObserver_) frameObserver_->frameEnded();
}

void SceneManager::drawFrame() {
  RenderDevice* device = view_ ? view_->renderDevice() : nullptr;
  std::vector<PendingCapture> captures;
  // Taken out as a batch: a callback that calls captureScreen again adds to the next frame's list
  // and does not disturb the loops below.
  captures.swap(captures_);
  // Pending captures fail at once here instead of waiting for a device, so each caller still gets
  // its answer.
  if (!device || !runningScene_) {
    for (auto& capture : captures) {
      logMessage(LogPriority::Error, "capture", "no renderer: cannot capture %s",
                 capture.path.c_str());
      if (capture.callback) capture.callback(false, capture.path);
    }
    return;
  }
  renderer_.begin(designSize(), device->outputSize());
  device->setTarget(0);
  device->clear({0, 0, 0, 255});
  runningScene_->visit(renderer_, Mat4::identity(), 255, Color3B::white());
  // Flushed before the pixels are read, so that the image holds the whole scene; the overlay is
  // drawn in a second flush after the read.
  renderer_.flush(*device);
  if (!captures.empty()) {
    Image image;
    // One read serves each capture of the frame, and if it fails they all report failure.
    const bool read = device->readPixels(image);
    for (auto& capture : captures) {
      const bool saved = read && encodePngFile(image, capture.path);
      if (!saved)
        logMessage(LogPriority::Error, "capture", "cannot write %s", capture.path.c_str());
      if (capture.callback) capture.callback(saved, capture.path);
    }
  }
  if (overlay_) {
    overlay_->visit(renderer_, Mat4::identity(), 255, Color3B::white());
    renderer_.flush(*device);
  }
  view_->present();
}

void SceneManager::setOverlay(Node* overlay) {
  overlay_ = overlay;
}

void SceneManager::captureScreen(CaptureCallback callback, const std::string& fileName) {
  // A path starting with a slash is used as it is; other names are appended to the folder with no
  // separator added.
  const std::string path = !fileName.empty() && fileName.front() == '/'
                               ? fileName
                               : FileSystem::instance().writableFolder() + fileName;
  captures_.push_back({std::move(callback), path});
}

void SceneManager::handleTouchInWindow(TouchPhase phase, int id, Vec2 windowPixel) {
  handleTouch(phase, id, view_ ? view_->windowToDesign(windowPixel) : windowPixel);
}

void SceneManager::handleTouch(TouchPhase phase, int id, Vec2 designPoint) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [id](const ActiveTouch& t) { return t.id == id; });
  if (phase == TouchPhase::Began) {
    // A second press with the same id replaces the old touch, so an id has at most one entry in
    // the list.
    if (it != touches_.end()) touches_.erase(it);
    Touch touch{id, designPoint, designPoint, designPoint};
    touches_.push_back({id, touch});
    eventDispatcher_.dispatchTouch(phase, touch);
    return;
  }
  // Moves and ends of a finger that never went down (or went down before a reset) are noise.
  if (it == touches_.end()) return;
  // For a finger going from (10, 10) to (15, 10), handlers see 10 as the previous x and 15 as the
  // current one.
  it->touch.previousLocation = it->touch.location;
  it->touch.location = designPoint;
  // Copied, and an ended touch erased, before dispatch: a handler may change touches_, for example
  // through reset, and the iterator would then be invalid.
  const Touch touch = it->touch;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touches_.erase(it);
  eventDispatcher_.dispatchTouch(phase, touch);
}

void SceneManager::handleKey(KeyCode key, bool pressed) {
  eventDispatcher_.dispatchKey(key, pressed);
}

void SceneManager::reset() {
  RefPtr<Scene> running = std::move(runningScene_);
  // A pending scene has not been entered yet, so it goes without exit calls.
  nextScene_.reset();
  if (running) {
    // A fade first takes out the two scenes it holds, then leaves like an ordinary scene itself.
    if (auto* transition = dynamic_cast<TransitionFade*>(running.get())) transition->abandon();
    running->onExitTransitionDidStart();
    running->onExit();
    running->cleanup();
  }
  running.reset();
  actionManager_.removeAllActions();
  scheduler_.unscheduleAll();
  // unscheduleAll only marks the timers; this pass deletes them, and no callback fires because
  // each one is marked.
  scheduler_.update(0);
  eventDispatcher_.removeAllEventListeners();
  eventDispatcher_.setEnabled(true);
  GameThreadQueue::instance().clear();
  // What waited for the end of a frame is done, as it would have been by the last one.
  FrameEndWork::instance().run();
  touches_.clear();
  captures_.clear();
  loopStopped_ = false;
  FrameEndWork::instance().setRunAtOnce(false);
  mainLoopEnded_ = false;
  frameCount_ = 0;
  time_ = 0;
  // Drained last, so that objects autoreleased by the steps above go too. The view, the overlay
  // and the frame observer stay set.
  AutoreleasePool::instance().drain();
}

}  // namespace engine
