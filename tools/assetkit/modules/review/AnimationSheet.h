#pragma once

#include <string>
#include <vector>

#include "draw/Canvas.h"

class EngineStage;
namespace engine {
class Animate;
class Scene;
}  // namespace engine

// Sheets of moments of the steps' animations as the engine plays them: one row per scene, each
// shot cropped to the same part of the screen and labelled with its time.
namespace animationSheet {

// Frames of numbered images, as the step scenes play them: first to last, or backwards.
engine::Animate* frames(const std::string& prefix, int count, double delay, bool backwards);

struct Row {
  const char* name;
  engine::Scene* (*build)();
  // Seconds from the scene's start; every row has as many.
  std::vector<double> moments;
  int cropY;
};

// The part of the screen shown, in image pixels, and the scale it is shown at.
struct Crop {
  int x, width, height;
  double scale;
};

Canvas draw(EngineStage& stage, const std::string& shotName, const Crop& crop,
            const std::vector<Row>& rows);

}  // namespace animationSheet
