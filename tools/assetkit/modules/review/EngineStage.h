#pragma once

#include <string>

#include "draw/Canvas.h"

class AssetOutput;
namespace engine {
class Scene;
}

// The engine running headless on the kit's data folder, for the review modules that show
// scene-editor files and particles the way the game draws them. One stage at a time.
class EngineStage {
 public:
  static constexpr double kFrame = 1.0 / 30.0;

  // A screen of the given size in pixels, which is also its design size.
  EngineStage(AssetOutput& output, int width, int height);
  ~EngineStage();
  EngineStage(const EngineStage&) = delete;
  EngineStage& operator=(const EngineStage&) = delete;

  // False (and an error on the output) when no offscreen view could be made.
  bool isReady() const { return ready_; }
  // Makes the scene the running one; it is drawn from the next frame on.
  void show(engine::Scene* scene);
  void step(int frames);
  // Steps one frame and returns its picture.
  Canvas capture(const std::string& name);

 private:
  AssetOutput& output_;
  bool ready_ = false;
};
