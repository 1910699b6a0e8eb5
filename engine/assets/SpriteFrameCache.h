#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Ref.h"

namespace engine {

// Sprite-sheet frames by name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Loads every frame of a sprite-sheet ".plist" (frames by name with rectangle, offset,
  // rotation and original size; the texture named in its metadata, or the plist's own name
  // with ".png"). False and one log line when the sheet cannot be read.
  bool addSpriteFramesWithFile(const std::string& plistFile);
  void removeSpriteFramesFromFile(const std::string& plistFile);
  // Null, and one log line per name, when the frame is unknown.
  SpriteFrame* spriteFrameByName(const std::string& name);
  bool hasSpriteFrame(const std::string& name) const { return frames_.contains(name); }
  void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
  void removeSpriteFrames() { frames_.clear(); }
  size_t size() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::set<std::string> reportedMissing_;
  // Frame names each sheet added, for removeSpriteFramesFromFile.
  std::map<std::string, std::vector<std::string>> sheetFrames_;
};

}  // namespace engine
