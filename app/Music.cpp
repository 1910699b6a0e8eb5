#include "app/Music.h"

#include "engine/services/AudioPlayer.h"
#include "engine/services/KeyValueStore.h"

namespace {

bool isMuted(const char* key) {
  return engine::KeyValueStore::instance().boolForKey(key, false);
}

}  // namespace

void Music::playbackGroundMusic(const std::string& path) {
  if (isMuted("isMuteOnOff")) return;
  engine::audioPlayer().playMusic(path, true);
}

void Music::stopbackGroundMusic() {
  if (isMuted("isMuteOnOff")) return;
  engine::audioPlayer().stopMusic();
}

unsigned int Music::playEffect(const std::string& path, bool loop) {
  if (isMuted("isSoundMute")) return 0;
  return engine::audioPlayer().playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void Music::stopEffect(unsigned int effectId) {
  engine::audioPlayer().stopEffect(effectId);
}

void Music::stopAllEffect() {
  engine::audioPlayer().stopAllEffects();
}
