/*
 * Hands the game's sound calls to the engine's audio player, with a stored mute key checked before
 * music starts or stops and before an effect starts. Stopping effects has no such check, so one
 * begun before muting can still be ended.
 */
#include "app/Music.h"

#include "common/StoredKeys.h"
#include "engine/services/AudioPlayer.h"

void Music::playbackGroundMusic(const std::string& path) {
  if (StoredKeys::kIsMuteOnOff.read()) return;
  engine::audioPlayer().playMusic(path, true);
}

void Music::stopbackGroundMusic() {
  if (StoredKeys::kIsMuteOnOff.read()) return;
  engine::audioPlayer().stopMusic();
}

unsigned int Music::playEffect(const std::string& path, bool loop) {
  if (StoredKeys::kIsSoundMute.read()) return 0;
  return engine::audioPlayer().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void Music::stopEffect(unsigned int effectId) {
  engine::audioPlayer().stopEffect(effectId);
}

void Music::stopAllEffect() {
  engine::audioPlayer().stopAllEffects();
}
