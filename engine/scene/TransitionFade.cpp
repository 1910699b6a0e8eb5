/*
 * Runs a scene change as a scene of its own, which holds the outgoing and incoming scenes and
 * draws one of them under a coloured cover. onEnter enters the incoming scene at once, update
 * counts the time, and finish exits the old scene and hands the new one to the scene manager.
 * abandon ends the fade early and takes both scenes out.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionTime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B color) {
  auto* transition = new TransitionFade();
  transition->init();
  transition->incoming_ = incoming;
  // A negative duration becomes 0, and the fade then finishes at its first update.
  transition->duration_ = std::max(duration, 0.0f);
  transition->color_ = color;
  transition->autorelease();
  return transition;
}

void TransitionFade::onEnter() {
  Scene::onEnter();
  if (outgoing_) outgoing_->onExitTransitionDidStart();
  incoming_->onEnter();
  scheduleUpdate();
}

void TransitionFade::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  if (elapsed_ >= duration_ - kTimeEpsilon) finish();
}

void TransitionFade::finish() {
  // Set before the scene callbacks run, so an abandon() called from one of them returns at once.
  finished_ = true;
  unscheduleUpdate();
  RefPtr<Scene> outgoing = std::move(outgoing_);
  if (outgoing) {
    outgoing->onExit();
    outgoing->cleanup();
  }
  incoming_->onEnterTransitionDidFinish();
  SceneManager::instance().finishTransition(incoming_.get());
}

void TransitionFade::abandon() {
  if (finished_) return;
  finished_ = true;
  unscheduleUpdate();
  // Both scenes were entered by now, so both get their exit calls; the incoming one never hears
  // that its transition finished.
  for (RefPtr<Scene>* scene : {&outgoing_, &incoming_}) {
    if (!*scene) continue;
    (*scene)->onExit();
    (*scene)->cleanup();
    scene->reset();
  }
}

Scene* TransitionFade::shownScene() const {
  // The scenes change over at half time, when the cover is opaque and hides the switch.
  return elapsed_ < duration_ / 2 ? outgoing_.get() : incoming_.get();
}

void TransitionFade::draw(Renderer& renderer, const Mat4& transform) {
  const double half = duration_ / 2;
  const bool firstHalf = elapsed_ < half;
  if (Scene* shown = shownScene()) shown->visit(renderer, transform, 255, Color3B::white());
  // Cover strength rises to 1 at half time and falls again: for a 1 second fade it is 0.5 at 0.25
  // s, 1 at 0.5 s and 0.5 at 0.75 s. A zero duration would divide by zero, so it gets no cover.
  const double t =
      half > 0 ? std::clamp(firstHalf ? elapsed_ / half : 2 - elapsed_ / half, 0.0, 1.0) : 0.0;
  const Color4B cover{color_.r, color_.g, color_.b, static_cast<uint8_t>(t * 255 + 0.5)};
  const Size size = contentSize();
  const Vertex quad[4] = {{{0, 0, 0}, cover, 0, 0},
                          {{size.width, 0, 0}, cover, 1, 0},
                          {{0, size.height, 0}, cover, 0, 1},
                          {{size.width, size.height, 0}, cover, 1, 1}};
  static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
  // Above everything either scene draws, whatever their global z.
  renderer.addTriangles(std::numeric_limits<float>::max(), nullptr, BlendMode::Alpha, transform,
                        quad, kIndices);
}

}  // namespace engine
