/*
 * Checks the mixer-backed audio player against SDL_mixer itself, with SDL's dummy driver in place
 * of a sound card. The set-up points the shared FileSystem at the audio fixtures and opens a
 * mixer; the tests then play, stop, pause or unload sounds and read back the player's state,
 * SDL_mixer's pause state and the log. A sound may run out during a test, so those that are
 * expected to be playing are started as loops. The tear-down closes the mixer and resets the
 * paths, which outlive the fixture.
 */
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"
#include "engine/services/SdlMixerAudio.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Also found as tone.mp3, because SetUp makes sounds a search path. Tests use both names to show
// that they mean one file.
const std::string kTone = "sounds/tone.mp3";

// Lines of the audio module that contain the text (every one for an empty text).
int linesMentioning(const LogRecorder& log, const std::string& text) {
  int count = 0;
  for (const LogLine& line : log.lines())
    if (line.tag == "audio" && line.text.find(text) != std::string::npos) ++count;
  return count;
}

class AudioSdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No sound card is needed, and none is heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    files.setDefaultRoot(TEST_FIXTURES_DIR "/audio/");
    files.setSearchPaths({"sounds"});
    audio = std::make_unique<SdlMixerAudio>();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a mixer
    // that opened silent.
    ASSERT_FALSE(audio->isSilent());
  }
  void TearDown() override {
    // The mixer closes while the paths it worked with are still set, and before the scratch
    // directory, whose files it may be playing, goes with the fixture.
    audio.reset();
    files.setDefaultRoot("./");
    files.setSearchPaths({});
  }

  // A copy of the tone under another full path.
  std::string copyOfTone() {
    const std::string copy = scratch.path() + "copy.mp3";
    // copy_file throws if the target exists, so a test can call this only once.
    std::filesystem::copy_file(files.fullPathForFilename(kTone), copy);
    return copy;
  }

  FileSystem& files = FileSystem::instance();
  TemporaryDirectory scratch;
  // In place before SetUp opens the mixer, so it also catches what is logged during opening.
  LogRecorder log;
  std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(AudioSdlMixerTest, PlaysMp3EffectsAndMusic) {
  const SoundId once = audio->playEffect(kTone);
  const SoundId looping = audio->playEffect("tone.mp3", true);
  EXPECT_NE(once, looping);
  EXPECT_TRUE(audio->isEffectPlaying(looping));
  audio->playMusic(kTone, true);
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_EQ(linesMentioning(log, ""), 0);
}

TEST_F(AudioSdlMixerTest, EitherNameOfATrackKeepsItPlaying) {
  audio->playMusic(kTone, true);
  const std::string fullPath = audio->musicPath();
  EXPECT_EQ(fullPath, files.fullPathForFilename(kTone));
  audio->playMusic("tone.mp3", true);
  // The track is identified by its full path, so the short name is recognised as the one already
  // loaded.
  EXPECT_EQ(audio->musicPath(), fullPath);
  EXPECT_TRUE(audio->isMusicPlaying());

  // Stopped, the track stays loaded and plays again.
  audio->stopMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_EQ(audio->musicPath(), fullPath);
  audio->playMusic("tone.mp3", true);
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(AudioSdlMixerTest, AnotherTrackReplacesTheMusic) {
  audio->playMusic(kTone, true);
  const std::string copy = copyOfTone();
  audio->playMusic(copy, true);
  // The content is the same, but the path differs, and that makes it another track.
  EXPECT_EQ(audio->musicPath(), copy);
  EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(AudioSdlMixerTest, StoppingOneEffectLeavesTheOthers) {
  const SoundId first = audio->playEffect(kTone, true);
  const SoundId second = audio->playEffect(kTone, true);
  // Both effects play the same file, so the stop has to go by id and not by file.
  audio->stopEffect(first);
  EXPECT_FALSE(audio->isEffectPlaying(first));
  EXPECT_TRUE(audio->isEffectPlaying(second));
  audio->stopAllEffects();
  EXPECT_FALSE(audio->isEffectPlaying(second));
}

TEST_F(AudioSdlMixerTest, AStaleIdDoesNotStopTheSoundOnItsChannel) {
  const SoundId stale = audio->playEffect(kTone, true);
  audio->stopEffect(stale);
  // The lowest free channel is taken, so the new sound gets the stale one's channel.
  const SoundId fresh = audio->playEffect(kTone, true);
  // The channel now belongs to fresh. A stop that looked only at the channel would silence it.
  audio->stopEffect(stale);
  EXPECT_TRUE(audio->isEffectPlaying(fresh));
  EXPECT_FALSE(audio->isEffectPlaying(stale));
}

TEST_F(AudioSdlMixerTest, BusyChannelsGrowRatherThanDropASound) {
  std::vector<SoundId> ids;
  // Loops never free a channel, so the last 4 sounds find none of the initial ones and the mixer
  // has to add more.
  for (int i = 0; i < SdlMixerAudio::kInitialChannels + 4; ++i)
    ids.push_back(audio->playEffect(kTone, true));
  EXPECT_GT(audio->channelCount(), SdlMixerAudio::kInitialChannels);
  for (SoundId id : ids) EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
}

TEST_F(AudioSdlMixerTest, AMissingFileIsLoggedOnceAndStillGetsAnId) {
  const SoundId first = audio->playEffect("sounds/none.mp3");
  const SoundId second = audio->playEffect("sounds/none.mp3", true);
  audio->playMusic("sounds/none.mp3", true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio->isEffectPlaying(second));
  EXPECT_FALSE(audio->isMusicPlaying());
  // A caller can treat the id of a sound that never started like any other and stop it without
  // effect.
  audio->stopEffect(first);
  // Two effects and one music request for the same name share a single log line, which gives the
  // name as it was asked for.
  EXPECT_EQ(linesMentioning(log, "cannot find sounds/none.mp3"), 1);
}

TEST_F(AudioSdlMixerTest, AnUndecodableFileIsLoggedOnceAndPlaysNothing) {
  // The file exists, so it is the decoding that fails and not the search.
  const std::string broken = scratch.write("broken.mp3", "not a sound at all");
  const SoundId id = audio->playEffect(broken, true);
  audio->playEffect(broken);
  EXPECT_FALSE(audio->isEffectPlaying(id));
  audio->playMusic(broken, true);
  audio->playMusic(broken, true);
  EXPECT_FALSE(audio->isMusicPlaying());
  // Once as an effect, once as music.
  EXPECT_EQ(linesMentioning(log, "cannot decode " + broken), 2);
}

TEST_F(AudioSdlMixerTest, PitchedEffectsPlay) {
  const SoundId higher = audio->playEffect(kTone, true, 1.5f, 0.5f, 0.5f);
  const SoundId again = audio->playEffect(kTone, true, 1.5f, -1.0f, 1.0f);
  // Pitch -3, pan 7 and gain 2 make no sense as settings, yet the effect has to play and nothing
  // may be logged.
  const SoundId wild = audio->playEffect(kTone, true, -3.0f, 7.0f, 2.0f);
  EXPECT_TRUE(audio->isEffectPlaying(higher));
  EXPECT_TRUE(audio->isEffectPlaying(again));
  EXPECT_TRUE(audio->isEffectPlaying(wild));
  EXPECT_EQ(linesMentioning(log, ""), 0);
}

TEST_F(AudioSdlMixerTest, UnloadingStopsTheEffectAndAllowsPlayingItAgain) {
  audio->preloadEffect(kTone);
  const SoundId pitched = audio->playEffect(kTone, true, 1.5f);
  const SoundId plain = audio->playEffect("tone.mp3", true);
  // One effect was started under the longer name with a pitch, the other under the short name
  // without. Unloading by either name has to stop both.
  audio->unloadEffect("tone.mp3");
  EXPECT_FALSE(audio->isEffectPlaying(pitched));
  EXPECT_FALSE(audio->isEffectPlaying(plain));
  // Unloading is not final: playing the file again has to load it anew.
  EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect(kTone, true)));
}

TEST_F(AudioSdlMixerTest, APauseHoldsTheMusicAndEveryEffectAndWhatStartsMeanwhileUntilResumed) {
  const SoundId before = audio->playEffect(kTone, true);
  audio->playMusic(kTone, true);
  audio->pauseAll();
  const SoundId during = audio->playEffect(kTone, true);
  // A different path, so that this is a new track started during the pause and not the held one
  // going on.
  audio->playMusic(copyOfTone(), true);
  EXPECT_TRUE(Mix_PausedMusic());
  // For channel -1 SDL_mixer returns the number of paused channels: one for the effect from before
  // the pause, one for the effect started during it.
  EXPECT_EQ(Mix_Paused(-1), 2);
  // Held, not stopped: to the game they still play.
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_TRUE(audio->isEffectPlaying(before));
  EXPECT_TRUE(audio->isEffectPlaying(during));

  audio->resumeAll();
  EXPECT_FALSE(Mix_PausedMusic());
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_TRUE(audio->isEffectPlaying(before));
  EXPECT_TRUE(audio->isEffectPlaying(during));
}

TEST_F(AudioSdlMixerTest, ASecondMixerStaysSilentAndStillHandsOutIds) {
  // Opened while the fixture's mixer is in use. As a local it is destroyed before TearDown closes
  // the first one.
  SdlMixerAudio second;
  EXPECT_TRUE(second.isSilent());
  const SoundId id = second.playEffect(kTone, true);
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(second.isEffectPlaying(id));
  second.stopEffect(id);
  // The first one is undisturbed.
  EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect(kTone, true)));
}

TEST_F(AudioSdlMixerTest, WithoutAnAudioDeviceItRunsSilent) {
  // Closed first, because a mixer opened beside a live one is silent anyway, and the test would
  // then say nothing about the driver.
  audio.reset();
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlMixerAudio silent;
  // The driver is chosen while the mixer opens, so the variable can be put back right after.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(silent.isSilent());
  EXPECT_EQ(linesMentioning(log, "running silent"), 1);
  const SoundId id = silent.playEffect(kTone, true);
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(silent.isEffectPlaying(id));
  silent.playMusic(kTone, true);
  EXPECT_FALSE(silent.isMusicPlaying());
  silent.stopEffect(id);
  silent.stopAllEffects();
  silent.stopMusic();
  // Still the one line from opening: the calls made on a silent mixer add no further warning.
  EXPECT_EQ(linesMentioning(log, "running silent"), 1);
}

}  // namespace
}  // namespace engine
