/*
 * Puts two kitchen pictures at the same centre and on the same layer, so the order of the calls
 * decides which covers the other.
 */
#include "steps/KitchenCounter.h"

#include "engine/scene/Sprite.h"

namespace {

void addAtCentre(engine::Node* layer, const char* image) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setPosition(320, 480);
  layer->addChild(sprite, 0);
}

}  // namespace

void KitchenCounter::addWall(engine::Node* layer) {
  addAtCentre(layer, "cakeMix/bg-p-1.png");
}

void KitchenCounter::addCounter(engine::Node* layer) {
  addAtCentre(layer, "cakeMix/bg-p-2.png");
}
