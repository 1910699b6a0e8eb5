#pragma once

#include "app/Music.h"
#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
}  // namespace engine

// The two-image switch for the background music that a dozen scenes share: an "off" and an
// "on" item at one place, the "on" one on top. It remembers the choice in "KSound"; effects
// play whatever it says. A scene keeps one as a member and adds it to its main menu.
class SoundButton {
 public:
  static constexpr const char* kTrack = "sounds/_bg.mp3";

  SoundButton() = default;
  // The items call back into this object, so it stays where it was made.
  SoundButton(const SoundButton&) = delete;
  SoundButton& operator=(const SoundButton&) = delete;

  // Adds the "off" item, then the "on" item, to the menu at the position.
  void addTo(engine::Menu* menu, engine::Vec2 position);
  // When the scene has come in: starts the track if the player wants music, otherwise shows
  // the "off" image.
  void onSceneEntered();
  // Both items call it with themselves.
  void menuSoundCallback(engine::MenuItem* tapped);

  engine::MenuItemImage* soundOffButton() const { return soundOff_; }
  engine::MenuItemImage* soundOnButton() const { return soundOn_; }

 private:
  engine::MenuItemImage* soundOff_ = nullptr;
  engine::MenuItemImage* soundOn_ = nullptr;
  Music music_;
};
