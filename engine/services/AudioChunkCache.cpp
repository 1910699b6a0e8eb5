/*
 * Looks up a playable chunk by path and rounded pitch, decoding or resampling only on a miss.
 * Other pitches are made from the original-speed chunk, which decode() keeps in the same map under
 * pitch 1000. Paths that failed to decode are remembered, and not tried again until remove() or
 * clear(). The cache owns the chunks it returns, so their pointers end with those same calls.
 */
#include "engine/services/AudioChunkCache.h"

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/services/AudioPitch.h"

namespace engine {

namespace {
constexpr long kOriginalPitch = 1000;
}  // namespace

void AudioChunkCache::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

AudioChunkCache::~AudioChunkCache() {
  clear();
}

Mix_Chunk* AudioChunkCache::chunk(const std::string& fullPath, float pitch) {
  // Pitch 1.5 gives key 1500; 1.0004 rounds to 1000 and shares the original.
  const long pitchKey = std::lround(pitch * 1000.0);
  if (auto it = entries_.find({fullPath, pitchKey}); it != entries_.end())
    return it->second.chunk.get();
  Mix_Chunk* original = decode(fullPath);
  if (!original || pitchKey == kOriginalPitch) return original;
  Entry entry;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  entry.samples = changePitch(original->abuf, original->alen, format, frequency, channels, pitch);
  // Plays at the recorded speed rather than not at all.
  if (entry.samples.empty()) return original;
  // The chunk points into the sample buffer without copying it. Moving the entry into the map
  // keeps that pointer good, because a moved vector hands over its storage.
  entry.chunk.reset(
      Mix_QuickLoad_RAW(entry.samples.data(), static_cast<Uint32>(entry.samples.size())));
  if (!entry.chunk) return original;
  return entries_.emplace(Key{fullPath, pitchKey}, std::move(entry)).first->second.chunk.get();
}

Mix_Chunk* AudioChunkCache::decode(const std::string& fullPath) {
  if (auto it = entries_.find({fullPath, kOriginalPitch}); it != entries_.end())
    return it->second.chunk.get();
  if (undecodable_.count(fullPath)) return nullptr;
  Entry entry;
  entry.chunk.reset(Mix_LoadWAV(fullPath.c_str()));
  if (!entry.chunk) {
    undecodable_.insert(fullPath);
    logMessage(LogPriority::Error, "audio", "cannot decode %s: %s", fullPath.c_str(),
               Mix_GetError());
    return nullptr;
  }
  return entries_.emplace(Key{fullPath, kOriginalPitch}, std::move(entry))
      .first->second.chunk.get();
}

void AudioChunkCache::remove(const std::string& fullPath) {
  // The lowest possible pitch sorts before the path's other keys, so the loop starts at its first
  // entry.
  auto it = entries_.lower_bound({fullPath, std::numeric_limits<long>::min()});
  while (it != entries_.end() && it->first.first == fullPath) it = entries_.erase(it);
  // The file may have been replaced since.
  undecodable_.erase(fullPath);
}

void AudioChunkCache::clear() {
  entries_.clear();
  undecodable_.clear();
}

}  // namespace engine
