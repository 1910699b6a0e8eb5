#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

// Fades the outgoing scene to a colour in the first half of the time and the incoming scene
// out of it in the second. The incoming scene is entered at the start, so its actions run
// during the fade; the outgoing scene leaves and is cleaned up when the fade ends.
class TransitionFade : public Scene {
 public:
  static TransitionFade* create(float duration, Scene* incoming, Color3B color);

  Scene* incoming() const { return incoming_.get(); }
  Scene* outgoing() const { return outgoing_.get(); }
  float duration() const { return duration_; }
  // What the fade draws now: the outgoing scene in its first half, the incoming one after.
  Scene* shownScene() const;
  // Set by the scene manager when the fade starts.
  void replaceOutgoing(Scene* outgoing) { outgoing_ = outgoing; }
  // Ends the fade without finishing it: both scenes leave and are cleaned up.
  void abandon();

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const Mat4& transform) override;

 private:
  TransitionFade() = default;
  void finish();

  RefPtr<Scene> incoming_;
  RefPtr<Scene> outgoing_;
  float duration_ = 0;
  double elapsed_ = 0;
  Color3B color_;
  bool finished_ = false;
};

}  // namespace engine
