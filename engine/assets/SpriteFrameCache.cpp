/*
 * Keeps named sprite frames in one process-wide instance that is not deleted, where adding a name
 * again replaces its frame and a missing name is remembered after its first log line.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache* cache = new SpriteFrameCache();
  return *cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it != frames_.end()) return it->second.get();
  if (reportedMissing_.insert(name).second)
    logMessage(LogPriority::Error, "sprites", "no sprite frame named %s", name.c_str());
  return nullptr;
}

}  // namespace engine
