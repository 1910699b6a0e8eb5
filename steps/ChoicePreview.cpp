/*
 * Reuses one sprite for every flight: addTo creates and parks it, fly gives it the chosen picture
 * and sends it off, and a timer on the scene parks it again. addTo must come first, since fly uses
 * both the sprite and the scene.
 */
#include "steps/ChoicePreview.h"

#include <utility>

#include "app/Animations.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

void ChoicePreview::addTo(Animations* scene, const std::string& image, int z) {
  scene_ = scene;
  sprite_ = engine::Sprite::create(image);
  park();
  scene->addChild(sprite_, z);
}

void ChoicePreview::fly(const std::string& image, engine::Vec2 landing,
                        std::function<void()> land) {
  Animations::changeTexture(sprite_, image);
  sprite_->runAction(engine::Spawn::create({engine::MoveTo::create(kFlightSeconds, landing),
                                            engine::ScaleTo::create(kFlightSeconds, 1)}));
  // The flight ends at 0.5 seconds and the picture rests until 0.5 + 0.5 = 1.
  scene_->after(kLandingSeconds, [this, land = std::move(land)] {
    sprite_->stopAllActions();
    // Parked before the callback, so land already finds isParked true.
    park();
    land();
  });
}

bool ChoicePreview::isParked() const {
  return sprite_->position() == kParked && sprite_->scale() == 0;
}

void ChoicePreview::park() {
  sprite_->setPosition(kParked);
  sprite_->setScale(0);
}
