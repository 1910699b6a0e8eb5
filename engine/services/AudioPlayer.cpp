/*
 * Writes a trace event for a request, then hands the work to the backend's protected virtual
 * methods, so the trace does not depend on which backend plays. It also resolves the process-wide
 * player, where an installed one takes precedence over the fallback.
 */
#include "engine/services/AudioPlayer.h"

#include <cstdint>

#include "engine/services/SdlMixerAudio.h"
#include "engine/services/ServiceTrace.h"

namespace engine {

namespace {
AudioPlayer* installedPlayer = nullptr;
AudioPlayer* fallbackPlayer = nullptr;
}  // namespace

void AudioPlayer::playMusic(const std::string& path, bool loop) {
  traceEvent("music", {{"action", std::string("play")}, {"file", path}, {"loop", loop}});
  lastMusic_ = path;
  startMusic(path, loop);
}

void AudioPlayer::stopMusic() {
  traceEvent("music", {{"action", std::string("stop")}, {"file", lastMusic_}});
  haltMusic();
}

SoundId AudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                float gain) {
  const SoundId id = nextId_++;
  // 0 names no effect, so a counter that wraps to it moves on to 1.
  if (nextId_ == 0) nextId_ = 1;
  traceEvent("sound", {{"action", std::string("play")},
                       {"file", path},
                       {"id", static_cast<int64_t>(id)},
                       {"loop", loop}});
  startEffect(id, path, loop, pitch, pan, gain);
  return id;
}

void AudioPlayer::stopEffect(SoundId id) {
  traceEvent("sound", {{"action", std::string("stop")}, {"id", static_cast<int64_t>(id)}});
  haltEffect(id);
}

void AudioPlayer::stopAllEffects() {
  traceEvent("sound", {{"action", std::string("stopAll")}});
  haltAllEffects();
}

void AudioPlayer::pauseAll() {
  if (paused_) return;
  // Set before the backend is called, so isPaused() is already true inside pausePlayback().
  paused_ = true;
  traceEvent("audio", {{"action", std::string("pause")}});
  pausePlayback();
}

void AudioPlayer::resumeAll() {
  if (!paused_) return;
  paused_ = false;
  traceEvent("audio", {{"action", std::string("resume")}});
  resumePlayback();
}

void setAudioPlayer(AudioPlayer* player) {
  installedPlayer = player;
}

AudioPlayer* installedAudioPlayer() {
  return installedPlayer;
}

AudioPlayer* activeAudioPlayer() {
  return installedPlayer ? installedPlayer : fallbackPlayer;
}

AudioPlayer& audioPlayer() {
  if (installedPlayer) return *installedPlayer;
  // Once made, the fallback stays while another player is installed, so uninstalling that one
  // returns to the same object and its state.
  if (!fallbackPlayer) fallbackPlayer = new SdlMixerAudio();
  return *fallbackPlayer;
}

}  // namespace engine
