#pragma once

#include "app/EyeLens.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine

// The cook of the step scenes ("Skeleton1.csb"): the rig and its timeline, the pupils that
// follow the finger, and the two slots that show the cap and apron chosen in the first step.
// Every member is the scene's descendant, or null when the rig is missing.
class CookFigure {
 public:
  static constexpr const char* kFile = "Skeleton1.csb";
  static constexpr engine::Vec2 kPosition{329.77f, 514.45f};
  static constexpr float kScale = 0.29f;

  // Loads the rig onto the layer at z, looping "mainMenu", and finds its eye and slots.
  void addTo(engine::Node* layer, int z, engine::Vec2 position = kPosition, float scale = kScale);
  // The stored "kCap" and "kUpper", where something was chosen.
  void dressFromStoredChoices();
  void wearCap(int choice);
  void wearApron(int choice);
  void breathe();

  engine::Node* cookFigure = nullptr;
  engine::Timeline* cookTimeline = nullptr;
  EyeLens eyeLens;
  engine::Sprite* capSlot = nullptr;
  engine::Sprite* apronSlot = nullptr;
};
