#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/services/AudioPlayer.h"

namespace engine {

// Installs itself as the audio player for its lifetime and keeps every call, stamped with
// the frame loop's time and frame count. It plays nothing and knows no lengths: an effect,
// looping or not, counts as playing until it is stopped by id or by stopAllEffects, and the
// music plays from playMusic until stopMusic. Files are kept as the game named them.
class RecordingAudio : public AudioPlayer {
 public:
  enum class Target { Music, Effect };
  enum class Action { Play, Stop, StopAll };

  struct Event {
    Target target;
    Action action;
    // For a stop, the file the id played (empty when it played nothing); empty for
    // stopAll and for stopping music that never played.
    std::string file;
    // Effects only; 0 for stopAll and for music.
    SoundId id = 0;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    double time = 0;
    uint64_t frame = 0;
  };

  RecordingAudio() : previous_(installedAudioPlayer()) { setAudioPlayer(this); }
  ~RecordingAudio() override { setAudioPlayer(previous_); }
  RecordingAudio(const RecordingAudio&) = delete;
  RecordingAudio& operator=(const RecordingAudio&) = delete;

  const std::vector<Event>& events() const { return events_; }
  // Every event about the file (plays and stops by id), music and effects alike.
  std::vector<Event> eventsFor(const std::string& file) const {
    return matching([&](const Event& event) { return event.file == file; });
  }
  std::vector<Event> effectEvents() const {
    return matching([](const Event& event) { return event.target == Target::Effect; });
  }
  std::vector<Event> musicEvents() const {
    return matching([](const Event& event) { return event.target == Target::Music; });
  }
  // Effects in the order they were played, once per play.
  std::vector<std::string> playedFiles() const { return playsOf(Target::Effect); }
  std::vector<std::string> playedMusic() const { return playsOf(Target::Music); }
  int playCount(const std::string& file) const {
    const std::vector<std::string> files = playedFiles();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
  // The play event of an id, or null for an id this recorder never handed out.
  const Event* effectPlay(SoundId id) const {
    for (const Event& event : events_)
      if (event.target == Target::Effect && event.action == Action::Play && event.id == id)
        return &event;
    return nullptr;
  }
  SoundId lastEffectId() const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
      if (it->target == Target::Effect && it->action == Action::Play) return it->id;
    return 0;
  }

  bool isEffectPlaying(SoundId id) const override { return playing_.count(id) > 0; }
  // Whether any effect of the file plays.
  bool isPlaying(const std::string& file) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const auto& entry) { return entry.second == file; });
  }
  // Ids of the effects still playing, oldest first.
  std::vector<SoundId> playingEffects() const {
    std::vector<SoundId> ids;
    for (const auto& entry : playing_) ids.push_back(entry.first);
    return ids;
  }
  bool isMusicPlaying() const override { return musicPlaying_; }
  // The track last played, whether or not it still plays; empty before the first.
  const std::string& currentMusic() const { return music_; }
  bool isPreloaded(const std::string& file) const { return preloaded_.count(file) > 0; }

  void preloadEffect(const std::string& path) override { preloaded_.insert(path); }
  void unloadEffect(const std::string& path) override {
    preloaded_.erase(path);
    std::erase_if(playing_, [&](const auto& entry) { return entry.second == path; });
  }
  void setEffectsVolume(float volume) override { volume_ = volume; }
  float effectsVolume() const override { return volume_; }

  // Forgets the events but not what plays.
  void clearEvents() { events_.clear(); }

 protected:
  void startMusic(const std::string& path, bool loop) override {
    record({Target::Music, Action::Play, path, 0, loop});
    music_ = path;
    musicPlaying_ = true;
  }
  void haltMusic() override {
    record({Target::Music, Action::Stop, music_});
    musicPlaying_ = false;
  }
  void startEffect(SoundId id, const std::string& path, bool loop, float pitch, float pan,
                   float gain) override {
    record({Target::Effect, Action::Play, path, id, loop, pitch, pan, gain});
    playing_[id] = path;
  }
  void haltEffect(SoundId id) override {
    const Event* play = effectPlay(id);
    record(
        {Target::Effect, Action::Stop, play ? play->file : std::string(), id, play && play->loop});
    playing_.erase(id);
  }
  void haltAllEffects() override {
    record({Target::Effect, Action::StopAll});
    playing_.clear();
  }
  // Nothing sounds, so nothing holds; isPaused() tells whether it would.
  void pausePlayback() override {}
  void resumePlayback() override {}

 private:
  void record(Event event) {
    event.time = SceneManager::instance().time();
    event.frame = SceneManager::instance().frameCount();
    events_.push_back(std::move(event));
  }
  template <typename Predicate>
  std::vector<Event> matching(Predicate predicate) const {
    std::vector<Event> found;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(found), predicate);
    return found;
  }
  std::vector<std::string> playsOf(Target target) const {
    std::vector<std::string> files;
    for (const Event& event : events_)
      if (event.target == target && event.action == Action::Play) files.push_back(event.file);
    return files;
  }

  AudioPlayer* previous_;
  std::vector<Event> events_;
  // Ids grow, so the map keeps them oldest first.
  std::map<SoundId, std::string> playing_;
  std::string music_;
  bool musicPlaying_ = false;
  std::set<std::string> preloaded_;
  float volume_ = 1.0f;
};

}  // namespace engine
