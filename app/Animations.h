#pragma once

#include <functional>
#include <string>

#include "app/Music.h"
#include "app/loadBanner.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

class Coins;

// Second class of the scene base chain: the small animation helpers the scenes call all the
// time, and the one way the game changes scenes.
class Animations : public loadBanner {
 public:
  Music musicHelper;
  // The scene's coin counter once it makes one; owned by the scene's tree.
  Coins* coinsLayer = nullptr;

  // Only the overlay panels switch the stored flag; no touch handler reads it.
  static void enableSceneTouch();
  static void disableSceneTouch();

  // Endless pulse: wait, scale to first, wait, scale to second, all under a bounce ease.
  static void scaleUpDown(engine::Node* node, float time, float firstScale, float secondScale);
  // Endless bob by (dx, dy) and back, with or without an exponential ease.
  static void shakeNodeEase(engine::Node* node, float dx, float dy, float time);
  static void shakeNode(engine::Node* node, float dx, float dy, float time);
  // The child's bounding box with its origin carried once more through the parent's
  // transform, so a child of a moved item can be hit-tested in the item's parent's space.
  static engine::Rect getChildRect(engine::Node* parent, engine::Node* child);
  // A 0.4 s fade through black to the scene; a null scene is logged and nothing changes.
  static void runScene(engine::Scene* scene);
  // No touch, key or menu of the running scene reacts any more.
  static void removeAllListeners();
  // 1 to 4 for below-left, below-right, above-right, above-left of b; 0 on a shared line.
  static int getQuardent(engine::Vec2 a, engine::Vec2 b);
  // Leans a pupil from its rest position a few points toward a touch (world space).
  static void iMover(float fraction, engine::Node* eye, engine::Vec2 base, engine::Vec2 target);
  static void changeTexture(engine::Sprite* sprite, const std::string& path);
  // Plays the images prefix0.png .. prefix(count-1).png (backwards when reverse), loops
  // times over; -1 loops for good. The last image shown stays.
  static void playAnimation(engine::Node* node, int count, const std::string& prefix, float delay,
                            int loops, bool reverse);

  // Calls the step that many seconds from now on this layer's clock; it never comes once the
  // layer's actions are stopped. Longer scripts are written with engine::SequenceBuilder.
  void after(float seconds, std::function<void()> step);

 protected:
  Animations();
};
