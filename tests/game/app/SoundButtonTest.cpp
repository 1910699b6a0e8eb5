/*
 * Puts a sound button into a probe scene and checks that its two images, the stored sound key and
 * the music stay in step. The key is written first, then the scene is shown, and taps at the
 * button's place flip the key, start or stop the track and swap the visible image. Sound effects
 * are checked to ignore the key.
 */
#include "app/SoundButton.h"

#include <gtest/gtest.h>

#include "app/LayerFactory.h"
#include "app/loadAd.h"
#include "common/StoredKeys.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "tests/game/support/GameHarness.h"

namespace {

// A scene with a sound button where the step scenes keep theirs.
class SoundProbe : public loadAd {
 public:
  static engine::Scene* createScene() {
    return LayerFactory<SoundProbe>::createScene("SoundProbe");
  }
  bool init() override {
    if (!loadAd::init()) return false;
    engine::Menu* menu = engine::Menu::create();
    addChild(menu);
    soundButton.addTo(menu, {76, 140});
    return true;
  }
  // The button is told that the scene has entered once the base class has handled it.
  void onEnterTransitionDidFinish() override {
    loadAd::onEnterTransitionDidFinish();
    soundButton.onSceneEntered();
  }

  SoundButton soundButton;

 private:
  friend LayerFactory<SoundProbe>;
  SoundProbe() = default;
};

class SoundButtonTest : public GameHarness {
 protected:
  // The key must be stored before the scene is made and shown. The returned button is a member of
  // the layer, so the reference is good just as long as that layer lives.
  SoundButton& enterWithSound(bool wanted) {
    StoredKeys::kSound.write(wanted);
    showScene(SoundProbe::createScene());
    return layerAs<SoundProbe>()->soundButton;
  }
  void tapButton() { tap(76, 140); }
};

TEST_F(SoundButtonTest, OnTopOfOffAtTheSamePlace) {
  SoundButton& button = enterWithSound(true);
  engine::MenuItemImage* off = button.soundOffButton();
  engine::MenuItemImage* on = button.soundOnButton();
  ASSERT_NE(off, nullptr);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(off->parent(), on->parent());
  EXPECT_EQ(off->position(), engine::Vec2(76, 140));
  EXPECT_EQ(on->position(), engine::Vec2(76, 140));
  // Parent and place are the same for both, so the order of arrival tells them apart: On came
  // later and lies on top.
  EXPECT_GT(on->orderOfArrival(), off->orderOfArrival());
}

TEST_F(SoundButtonTest, WithSoundWantedTheTrackStartsAndATapStopsIt) {
  SoundButton& button = enterWithSound(true);
  EXPECT_EQ(audio.currentMusic(), SoundButton::kTrack);
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_TRUE(button.soundOnButton()->isVisible());

  tapButton();
  EXPECT_FALSE(StoredKeys::kSound.read());
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_TRUE(button.soundOffButton()->isVisible());
  EXPECT_FALSE(button.soundOnButton()->isVisible());

  // On is hidden now, so the same spot reaches Off and the key goes from false back to true.
  tapButton();
  EXPECT_TRUE(StoredKeys::kSound.read());
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(audio.currentMusic(), "_bg.mp3");
  EXPECT_FALSE(button.soundOffButton()->isVisible());
  EXPECT_TRUE(button.soundOnButton()->isVisible());
}

TEST_F(SoundButtonTest, WithSoundOffTheSceneShowsOffAndATapTurnsItOn) {
  SoundButton& button = enterWithSound(false);
  // No event at all may be recorded: starting the track and stopping it at once would fail here.
  EXPECT_TRUE(audio.musicEvents().empty());
  EXPECT_TRUE(button.soundOffButton()->isVisible());
  EXPECT_FALSE(button.soundOnButton()->isVisible());

  tapButton();
  EXPECT_TRUE(StoredKeys::kSound.read());
  ASSERT_EQ(audio.playedMusic(), std::vector<std::string>{"_bg.mp3"});
  EXPECT_TRUE(audio.musicEvents().back().loop);
  EXPECT_TRUE(button.soundOnButton()->isVisible());
}

TEST_F(SoundButtonTest, EffectsPlayWhateverTheSwitchSays) {
  enterWithSound(false);
  Music music;
  EXPECT_NE(music.playEffect("sounds/completion.mp3", false), 0u);
  EXPECT_EQ(audio.playCount("sounds/completion.mp3"), 1);
}

}  // namespace
