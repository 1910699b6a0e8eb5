/*
 * Gives input tests short ways to send touches, to make solid sprites without image files and to
 * build listeners that log what they hear. Touches enter through the scene manager and not
 * straight at the dispatcher, so they depend on its current state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A solid image of the given size, no file needed.
inline Image solidImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  // Four bytes per pixel, all 255, make opaque white: a 2 by 3 image takes 24 bytes.
  image.rgba.assign(static_cast<size_t>(width * height * 4), 255);
  return image;
}

inline Sprite* solidSprite(int width, int height) {
  return Sprite::createWithTexture(Texture::createWithImage(solidImage(width, height)));
}

// Fingers that are down at the same time need different ids; the default suits a single one.
inline void touch(TouchPhase phase, Vec2 point, int id = 0) {
  SceneManager::instance().handleTouch(phase, id, point);
}

inline void tap(Vec2 point, int id = 0) {
  touch(TouchPhase::Began, point, id);
  touch(TouchPhase::Ended, point, id);
}

// A touch listener that writes "<name> began/moved/ended/cancelled" into a shared journal.
inline TouchListener* journalingListener(std::vector<std::string>& journal, std::string name,
                                         bool claims, bool swallows) {
  TouchListener* listener = TouchListener::create();
  listener->setSwallowTouches(swallows);
  // The journal is captured by reference and must outlive the listener's callbacks. The answer
  // given here decides whether the later phases arrive.
  listener->onTouchBegan = [&journal, name, claims](Touch&) {
    journal.push_back(name + " began");
    return claims;
  };
  listener->onTouchMoved = [&journal, name](Touch&) { journal.push_back(name + " moved"); };
  listener->onTouchEnded = [&journal, name](Touch&) { journal.push_back(name + " ended"); };
  listener->onTouchCancelled = [&journal, name](Touch&) { journal.push_back(name + " cancelled"); };
  return listener;
}

inline EventDispatcher& dispatcher() {
  return SceneManager::instance().eventDispatcher();
}

}  // namespace engine
