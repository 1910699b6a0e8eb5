/*
 * Shows the stored music choice as one of two stacked menu items and starts or stops the track
 * when it is tapped. addTo has to run before onSceneEntered, which needs the "on" item to hide it.
 */
#include "app/SoundButton.h"

#include "common/StoredKeys.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

void SoundButton::addTo(engine::Menu* menu, engine::Vec2 position) {
  const auto callback = [this](engine::MenuItem* item) { menuSoundCallback(item); };
  engine::MenuItemImage* off =
      engine::MenuItemImage::create("soundOff.png", "soundOff.png", callback);
  engine::MenuItemImage* on = engine::MenuItemImage::create("soundOn.png", "soundOn.png", callback);
  off->setPosition(position);
  on->setPosition(position);
  menu->addChild(off);
  menu->addChild(on);
  soundOff_ = off;
  soundOn_ = on;
}

void SoundButton::onSceneEntered() {
  // With music on, both items stay visible and the "on" item, added last, covers the other.
  if (StoredKeys::kSound.read()) {
    music_.playbackGroundMusic(kTrack);
  } else if (engine::MenuItemImage* on = soundOn_) {
    on->setVisible(false);
  }
}

void SoundButton::menuSoundCallback(engine::MenuItem* tapped) {
  engine::MenuItemImage* off = soundOff_;
  engine::MenuItemImage* on = soundOn_;
  if (!off || !on) return;
  // A tap counts only on an item that is showing. Each branch stores the choice, swaps the images
  // and then changes the music.
  if (tapped == off && off->isVisible()) {
    StoredKeys::kSound.write(true);
    off->setVisible(false);
    on->setVisible(true);
    // The short name reaches the same file through the "sounds" search path.
    music_.playbackGroundMusic("_bg.mp3");
  } else if (tapped == on && on->isVisible()) {
    StoredKeys::kSound.write(false);
    off->setVisible(true);
    on->setVisible(false);
    music_.stopbackGroundMusic();
  }
}
