/*
 * Turns touches into eye movement and a restarted sparkle; without a sparkle set, down still moves
 * the eyes.
 */
#include "steps/StepTouchRouting.h"

#include "app/EyeLens.h"
#include "engine/scene/ParticleSystem.h"

void StepTouchRouting::down(engine::Vec2 point) {
  move(point);
  if (!sparkle_) return;
  sparkle_->setPosition(point);
  sparkle_->resetSystem();
}

void StepTouchRouting::move(engine::Vec2 point) {
  for (EyeLens* eyes : eyes_) eyes->lookAt(point);
}

void StepTouchRouting::up() {
  for (EyeLens* eyes : eyes_) eyes->lookAhead();
}
