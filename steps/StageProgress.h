#pragma once

#include "engine/base/Ref.h"
#include "steps/ToolSlot.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

// The end of a stage, the same in every step: the two cue sounds, the explosion burst, and
// the next tool invited. A copy may ride in a timed closure: it holds the burst weakly.
class StageProgress {
 public:
  void setBurst(engine::ParticleSystem* explosion);
  // The popup sound may be left out where only the chime is wanted.
  void cue(bool withPopup = true) const;
  void finish(ToolSlot& nextTool, float pulseTime = ToolSlot::kPulseTime) const;

 private:
  engine::WeakHandle<engine::ParticleSystem> explosion_;
};
