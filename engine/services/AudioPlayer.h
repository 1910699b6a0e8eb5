#pragma once

#include <string>

namespace engine {

// Names one playing effect. Never 0 and never reused, so a stale id cannot stop a newer
// sound; an id whose file could not be played refers to nothing, and stopping it is harmless.
using SoundId = unsigned int;

// What the game plays sound through: one background track and any number of effects.
// Every call is made on the game-loop thread. The public calls report what was asked and
// leave the playing to the backend (SDL2_mixer in the game, a recorder in tests).
//
// Trace, one event per call:
//   "music": action "play", file (as given), loop | action "stop", file (last track played,
//            empty when none)
//   "sound": action "play", file (as given), id, loop | action "stop", id | action "stopAll"
//   "audio": action "pause" | action "resume" (only when that changes anything)
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;

  // Playing the track that plays already goes on undisturbed; another track replaces it;
  // the track that was stopped starts again from its beginning.
  void playMusic(const std::string& path, bool loop);
  // Keeps the decoded track, so playing it again is quick.
  void stopMusic();
  virtual bool isMusicPlaying() const = 0;

  // Pitch 1 is the recorded speed (2 an octave up), pan runs from -1 (left) to 1 (right),
  // gain from 0 to 1. A looping effect plays until stopped.
  SoundId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                     float pan = 0.0f, float gain = 1.0f);
  void stopEffect(SoundId id);
  void stopAllEffects();
  virtual bool isEffectPlaying(SoundId id) const = 0;

  // Decodes ahead of the first play; unloading stops the effect where it plays.
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // 0 to 1, applied on top of each effect's gain, to playing effects too.
  virtual void setEffectsVolume(float volume) = 0;
  virtual float effectsVolume() const = 0;

  // While the game is in the background the music and every effect hold where they are, as
  // a phone's audio does, and go on from there on resume; what starts meanwhile waits too.
  void pauseAll();
  void resumeAll();
  bool isPaused() const { return paused_; }

 protected:
  virtual void startMusic(const std::string& path, bool loop) = 0;
  virtual void haltMusic() = 0;
  // The id is chosen here, so that every backend hands out the same kind of ids.
  virtual void startEffect(SoundId id, const std::string& path, bool loop, float pitch, float pan,
                           float gain) = 0;
  virtual void haltEffect(SoundId id) = 0;
  virtual void haltAllEffects() = 0;
  virtual void pausePlayback() = 0;
  virtual void resumePlayback() = 0;

 private:
  SoundId nextId_ = 1;
  std::string lastMusic_;
  bool paused_ = false;
};

// Installs the player for the whole process (not owned); null goes back to the default.
void setAudioPlayer(AudioPlayer* player);
// Null when none is installed.
AudioPlayer* installedAudioPlayer();
// The player sound goes through now, without making one: the installed player, else the
// SDL2_mixer backend once made; null before either.
AudioPlayer* activeAudioPlayer();
// What the game plays through: the installed player, else the SDL2_mixer backend, made on
// first use and kept until the process ends.
AudioPlayer& audioPlayer();

}  // namespace engine
