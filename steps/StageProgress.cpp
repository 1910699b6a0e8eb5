/*
 * Marks the end of a stage with sounds and a restarted burst, then opens the next tool; without a
 * live burst, cue() still plays its sounds.
 */
#include "steps/StageProgress.h"

#include "app/Music.h"
#include "engine/scene/ParticleSystem.h"

void StageProgress::setBurst(engine::ParticleSystem* explosion) {
  explosion_ = explosion;
}

void StageProgress::cue(bool withPopup) const {
  Music sound;
  if (withPopup) sound.playEffect("sounds/apply-on-completion-popup.mp3", false);
  sound.playEffect("sounds/completion.mp3", false);
  if (engine::ParticleSystem* explosion = explosion_.get()) explosion->resetSystem();
}

void StageProgress::finish(ToolSlot& nextTool, float pulseTime) const {
  cue();
  nextTool.mayBePicked = true;
  nextTool.pulse(pulseTime);
}
