#pragma once

#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Ref.h"

namespace engine {

class Sprite;

// The frames of a frame animation, each shown for the same delay, played a number of times
// (4294967295 plays for all practical purposes forever). A frame is an image file, shown
// through the texture cache, or a sprite frame.
class Animation : public Ref {
 public:
  static Animation* create(double delayPerFrame = 0, unsigned loops = 1);
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                           double delayPerFrame, unsigned loops = 1);

  // Decodes the image now, so playing never waits on a file; a missing image is logged
  // and its frame shows nothing.
  void addSpriteFrameWithFile(const std::string& fileName);
  void addSpriteFrame(SpriteFrame* frame);
  void setDelayPerFrame(double seconds) { delayPerFrame_ = seconds > 0 ? seconds : 0; }
  double delayPerFrame() const { return delayPerFrame_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned loops() const { return loops_; }
  size_t frameCount() const { return frames_.size(); }
  // All loops of all frames, in seconds.
  double duration() const;

  // The same frames in the opposite order, with the same delay and loops.
  Animation* reversed() const;
  void showFrame(size_t index, Sprite* sprite) const;

 private:
  Animation(double delayPerFrame, unsigned loops);
  struct Frame {
    std::string fileName;
    RefPtr<SpriteFrame> spriteFrame;
  };
  std::vector<Frame> frames_;
  double delayPerFrame_;
  unsigned loops_;
};

}  // namespace engine
