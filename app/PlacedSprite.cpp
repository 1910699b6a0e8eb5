/*
 * Creates, places and attaches a sprite in one call, returning it for any further set-up.
 */
#include "app/PlacedSprite.h"

#include "engine/scene/Sprite.h"

engine::Sprite* addSprite(engine::Node* parent, const std::string& image, engine::Vec2 position,
                          int z) {
  engine::Sprite* sprite = engine::Sprite::create(image);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}
