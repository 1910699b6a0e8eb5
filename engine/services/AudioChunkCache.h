#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The mixer's decoded effects by full path and pitch, so that a sound heard dozens of times
// is decoded once and each pitch is resampled once. Needs the mixer's device to be open.
class AudioChunkCache {
 public:
  AudioChunkCache() = default;
  ~AudioChunkCache();
  AudioChunkCache(const AudioChunkCache&) = delete;
  AudioChunkCache& operator=(const AudioChunkCache&) = delete;

  // Null when the file cannot be decoded, which is logged the first time only.
  Mix_Chunk* chunk(const std::string& fullPath, float pitch);
  // Every pitch of the file; the mixer stops the channels that play them.
  void remove(const std::string& fullPath);
  void clear();

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct Entry {
    // Owns the samples of a resampled chunk; empty when the mixer owns them.
    std::vector<uint8_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
  };
  // Pitch in thousandths, so that 1.5 and 1.5000001 share an entry.
  using Key = std::pair<std::string, long>;

  Mix_Chunk* decode(const std::string& fullPath);

  std::map<Key, Entry> entries_;
  std::set<std::string> undecodable_;
};

}  // namespace engine
