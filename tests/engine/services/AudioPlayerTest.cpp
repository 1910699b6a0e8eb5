/*
 * Checks the bookkeeping of audio calls through a recording player. A test makes calls on the
 * fixture's recorder, then reads back its events, its state queries or the trace they left.
 * Effects are addressed by the id that starting them returned, while music is a single current
 * track known by its name. The recorder is also the installed audio player while it lives, and it
 * stamps events with the fixture's clock, which these tests move by stepping frames.
 */
#include "engine/services/AudioPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "support/EngineFixture.h"
#include "support/RecordingAudio.h"
#include "support/RecordingTraceSink.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Action = RecordingAudio::Action;

class AudioPlayerTest : public EngineFixture {
 protected:
  RecordingAudio audio;
};

TEST_F(AudioPlayerTest, EffectIdsAreNonZeroAndNeverRepeat) {
  std::set<SoundId> ids;
  for (int i = 0; i < 5; ++i) {
    const SoundId id = audio.playEffect("sounds/tap.mp3");
    EXPECT_NE(id, 0u);
    ids.insert(id);
    // Stopped at once, so that an id handed out again after its effect ended would leave the set
    // smaller than six.
    audio.stopEffect(id);
  }
  ids.insert(audio.playEffect("sounds/other.mp3", true));
  EXPECT_EQ(ids.size(), 6u);
}

TEST_F(AudioPlayerTest, RecordsEachPlayWithItsSettings) {
  const SoundId once = audio.playEffect("sounds/tap.mp3");
  // After the loop flag come pitch, pan and gain, as the checks below read them back.
  const SoundId looping = audio.playEffect("sounds/sizzle.mp3", true, 1.5f, -0.5f, 0.25f);
  audio.playEffect("sounds/tap.mp3");

  EXPECT_EQ(audio.playedFiles(),
            (std::vector<std::string>{"sounds/tap.mp3", "sounds/sizzle.mp3", "sounds/tap.mp3"}));
  EXPECT_EQ(audio.playCount("sounds/tap.mp3"), 2);
  // The latest effect event is a play here, so its id is also the last one handed out.
  EXPECT_EQ(audio.lastEffectId(), audio.effectEvents().back().id);
  ASSERT_NE(audio.effectPlay(once), nullptr);
  EXPECT_FALSE(audio.effectPlay(once)->loop);
  const RecordingAudio::Event* play = audio.effectPlay(looping);
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->loop);
  EXPECT_EQ(play->file, "sounds/sizzle.mp3");
  EXPECT_FLOAT_EQ(play->pitch, 1.5f);
  EXPECT_FLOAT_EQ(play->pan, -0.5f);
  EXPECT_FLOAT_EQ(play->gain, 0.25f);
}

TEST_F(AudioPlayerTest, StoppingOneEffectLeavesTheOthersPlaying) {
  const SoundId first = audio.playEffect("sounds/a.mp3", true);
  const SoundId second = audio.playEffect("sounds/b.mp3");
  const SoundId third = audio.playEffect("sounds/c.mp3", true);

  audio.stopEffect(second);
  EXPECT_TRUE(audio.isEffectPlaying(first));
  EXPECT_FALSE(audio.isEffectPlaying(second));
  EXPECT_TRUE(audio.isEffectPlaying(third));
  EXPECT_FALSE(audio.isPlaying("sounds/b.mp3"));
  // The ids come in the order in which the effects started.
  EXPECT_EQ(audio.playingEffects(), (std::vector<SoundId>{first, third}));
  // stopEffect is given only an id, yet its event is found by file, so the recorder has to carry
  // the file over from the play.
  const std::vector<RecordingAudio::Event> events = audio.eventsFor("sounds/b.mp3");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].action, Action::Stop);
  EXPECT_EQ(events[1].id, second);

  // Stale, zero and unknown ids change nothing.
  audio.stopEffect(second);
  audio.stopEffect(0);
  audio.stopEffect(third + 100);
  EXPECT_EQ(audio.playingEffects(), (std::vector<SoundId>{first, third}));
}

TEST_F(AudioPlayerTest, StopAllStopsEveryEffectAndLeavesTheMusic) {
  audio.playMusic("sounds/_bg.mp3", true);
  audio.playEffect("sounds/a.mp3", true);
  audio.playEffect("sounds/b.mp3");
  audio.stopAllEffects();
  EXPECT_TRUE(audio.playingEffects().empty());
  EXPECT_TRUE(audio.isMusicPlaying());
  // The call is recorded as an action of its own, so a test can tell it from the stop of a single
  // effect.
  EXPECT_EQ(audio.events().back().action, Action::StopAll);
}

TEST_F(AudioPlayerTest, MusicIsReplacedStoppedAndPlayedAgain) {
  audio.playMusic("sounds/_bg.mp3", true);
  audio.playMusic("sounds/other.mp3", false);
  EXPECT_EQ(audio.currentMusic(), "sounds/other.mp3");
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  // Stopping keeps the name: currentMusic tells which track was chosen last, and isMusicPlaying
  // whether it runs.
  EXPECT_EQ(audio.currentMusic(), "sounds/other.mp3");
  audio.playMusic("_bg.mp3", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  // Names are recorded as they were passed, so _bg.mp3 and sounds/_bg.mp3 stay different entries.
  EXPECT_EQ(audio.playedMusic(),
            (std::vector<std::string>{"sounds/_bg.mp3", "sounds/other.mp3", "_bg.mp3"}));
  EXPECT_TRUE(audio.effectEvents().empty());
  // Replacing a track records no stop of its own. The events are play, play, stop, play, which
  // puts the stop at index 2.
  EXPECT_EQ(audio.musicEvents()[2].action, Action::Stop);
}

TEST_F(AudioPlayerTest, EventsCarryTheSteppedClock) {
  audio.playEffect("sounds/a.mp3");
  stepFrames(3);
  audio.playMusic("sounds/_bg.mp3", true);
  stepFrames(27);
  audio.stopAllEffects();

  const std::vector<RecordingAudio::Event>& events = audio.events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].frame, 0u);
  EXPECT_DOUBLE_EQ(events[0].time, 0.0);
  EXPECT_EQ(events[1].frame, 3u);
  EXPECT_NEAR(events[1].time, 3 * kFrame, 1e-9);
  EXPECT_EQ(events[2].frame, 30u);
  // Frames last 1/30 s: 3 of them make 0.1 s, and 3 + 27 = 30 make 1 s. Sums of such fractions are
  // not exact, hence the tolerance.
  EXPECT_NEAR(events[2].time, 1.0, 1e-9);
}

TEST_F(AudioPlayerTest, UnloadingAnEffectStopsItWherePlaying) {
  audio.preloadEffect("sounds/a.mp3");
  EXPECT_TRUE(audio.isPreloaded("sounds/a.mp3"));
  const SoundId id = audio.playEffect("sounds/a.mp3", true);
  // The effect loops, so it cannot have ended by itself before the check.
  audio.unloadEffect("sounds/a.mp3");
  EXPECT_FALSE(audio.isPreloaded("sounds/a.mp3"));
  EXPECT_FALSE(audio.isEffectPlaying(id));
}

TEST_F(AudioPlayerTest, EveryCallIsTracedWithItsDocumentedFields) {
  RecordingTraceSink trace;
  const SoundId id = audio.playEffect("sounds/a.mp3", true);
  audio.stopEffect(id);
  // No effect is left at this point, and the call is traced all the same.
  audio.stopAllEffects();
  audio.playMusic("_bg.mp3", false);
  audio.stopMusic();
  // Only a change is traced: a second pause or resume does nothing.
  audio.resumeAll();
  audio.pauseAll();
  audio.pauseAll();
  EXPECT_TRUE(audio.isPaused());
  audio.resumeAll();
  audio.resumeAll();
  EXPECT_FALSE(audio.isPaused());

  using Fields = std::vector<TraceField>;
  // A trace value holds one of several types, and two values are equal only if they hold the same
  // one. So the id has to be a signed 64-bit integer here, and the texts std::string rather than
  // plain literals.
  const auto traced = static_cast<int64_t>(id);
  // Ten calls leave seven entries, since the opening resume, the second pause and the last resume
  // add none. A stopped effect is traced by its id alone, stopped music by its file.
  const std::vector<std::pair<std::string, Fields>> expected = {
      {"sound", {{"action", "play"s}, {"file", "sounds/a.mp3"s}, {"id", traced}, {"loop", true}}},
      {"sound", {{"action", "stop"s}, {"id", traced}}},
      {"sound", {{"action", "stopAll"s}}},
      {"music", {{"action", "play"s}, {"file", "_bg.mp3"s}, {"loop", false}}},
      {"music", {{"action", "stop"s}, {"file", "_bg.mp3"s}}},
      {"audio", {{"action", "pause"s}}},
      {"audio", {{"action", "resume"s}}},
  };
  // Fatal on a mismatch, because the loop below reads both lists with the same index.
  ASSERT_EQ(trace.events.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(trace.events[i].kind, expected[i].first);
    EXPECT_EQ(trace.events[i].fields, expected[i].second);
  }
}

TEST_F(AudioPlayerTest, ARecorderIsInstalledForItsLifetime) {
  EXPECT_EQ(&audioPlayer(), &audio);
  {
    // A recorder takes over when it is made and gives the place back to the one before it when it
    // is destroyed, so recorders can be nested in scopes.
    RecordingAudio inner;
    EXPECT_EQ(&audioPlayer(), &inner);
  }
  EXPECT_EQ(installedAudioPlayer(), &audio);
}

}  // namespace
}  // namespace engine
