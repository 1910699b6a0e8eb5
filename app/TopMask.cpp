/*
 * Places a scaled black sprite that extends upward from y = 960, anchored at its lower left
 * corner.
 */
#include "app/TopMask.h"

#include "engine/scene/Sprite.h"

void TopMask::addTo(engine::Node* layer) {
  engine::Sprite* band = engine::Sprite::create("black.png");
  band->setAnchorPoint({0, 0});
  band->setScale(9.8f, 10);
  band->setPosition(0, 960);
  layer->addChild(band, kZ);
}
