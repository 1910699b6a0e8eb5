#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace bench {

// The engine side: sprites in a running scene, moved by a scheduled update and drawn by
// SceneManager::stepFrame, as a game's frame is.
class EngineSprites {
 public:
  EngineSprites(int count, const std::vector<engine::Texture*>& textures);
  // One frame; the update runs inside it, in the scheduler.
  void stepFrame();
  // Monotonic time at which the last frame's update ended: the rest of the frame is drawing.
  double updateEnd() const { return updateEnd_; }
  // The frame's picture without presenting it (to compare with the plain loop's).
  engine::Image drawForComparison();

 private:
  void update();

  std::vector<engine::RefPtr<engine::Sprite>> sprites_;
  int frame_ = 0;
  double updateEnd_ = 0;
};

}  // namespace bench
