#pragma once

#include "app/EyeLens.h"
#include "app/Music.h"
#include "engine/assets/Timeline.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

// The two characters of the title screen, the child ("Skeleton.csb") and the cook
// ("Skeleton1.csb"): their rigs, their walk onto the screen, and pupils that lean toward the
// finger. A rig that fails to load is logged by the loader and simply missing here.
class MainMenuCharacters {
 public:
  static constexpr const char* kChildFile = "Skeleton.csb";
  static constexpr const char* kCookFile = "Skeleton1.csb";

  // Reads both rigs and hangs the cook's cream particle, stopped, in his hand.
  void load();
  // Both start outside the screen in their idle loops, at z 1 under the node.
  void addTo(engine::Node* layer);
  // Once the scene is on screen: the cook greets and walks in, then breathes and squirts
  // cream every seven seconds; the child follows a second later. Their pupils rest as they
  // are found now.
  void walkIn();
  // Leans both pupils toward the point (the scene's space, which is the world's here).
  void lookAt(engine::Vec2 point);
  void lookAhead();

  // The rigs are made at creation and placed on entering, so they are held until then.
  engine::RefPtr<engine::Node> characterANode;
  engine::RefPtr<engine::Timeline> characterATimeline;
  engine::RefPtr<engine::Node> characterBNode;
  engine::RefPtr<engine::Timeline> characterBTimeline;
  engine::WeakHandle<engine::ParticleSystem> creamParticle;
  EyeLens eyeA;
  EyeLens eyeB;

 private:
  Music music_;
};
