#include <string>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/GettingReadyRoom.h"

namespace {
// The part of the screen around the cook's head and the pump, in image pixels.
constexpr int kCropX = 200, kCropY = 40, kCropWidth = 400, kCropHeight = 380;
constexpr double kShotScale = 0.7;
constexpr int kLabel = 34;

// Frames of numbered images, as the step scenes play them: first to last, or backwards.
engine::Animate* frames(const std::string& prefix, int count, double delay, bool backwards) {
  engine::Animation* animation = engine::Animation::create(delay, 1);
  for (int i = 0; i < count; ++i)
    animation->addSpriteFrameWithFile(prefix + std::to_string(backwards ? count - 1 - i : i) +
                                      ".png");
  return engine::Animate::create(animation);
}

// The pump at work on the dresser, squashing in time with its handle, while the cap fills.
engine::Scene* pumping() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (engine::Sprite* pump = gettingReady::pumpMachine(scene, 0)) {
    pump->runAction(engine::Repeat::create(frames("cleaning/pump/", 2, 0.35, true), 5));
    pump->runAction(
        engine::Repeat::create(engine::Sequence::create({engine::ScaleTo::create(0.35, 1.1f, 0.97f),
                                                         engine::DelayTime::create(0.18),
                                                         engine::ScaleTo::create(0.17, 1)}),
                               5));
  }
  if (cook.cap) {
    cook.cap->setTexture("cleaning/cap air filling animation/0.png");
    cook.cap->runAction(frames("cleaning/cap air filling animation/", 5, 0.7, false));
  }
  return scene;
}

void writeGettingReadyAnimations(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::vector<double> moments = {0.2, 0.5, 1.6, 2.3, 3.1};
  const double cellWidth = kCropWidth * kShotScale, cellHeight = kCropHeight * kShotScale + kLabel;
  Canvas sheet(static_cast<int>(cellWidth * moments.size()), static_cast<int>(cellHeight));
  cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
  cairo_paint(sheet.cr());
  const lettering::Style label{
      .size = 15, .top = Rgb{0.15, 0.1, 0.1}, .bottom = Rgb{0.15, 0.1, 0.1}, .rimWidth = 0};
  stage.show(pumping());
  double now = EngineStage::kFrame;
  for (std::size_t i = 0; i < moments.size(); ++i) {
    const int steps = static_cast<int>((moments[i] - now) / EngineStage::kFrame + 0.5) - 1;
    if (steps > 0) stage.step(steps);
    const Canvas shot = stage.capture("getting-ready-pump-" + std::to_string(i));
    now += (steps + 1) * EngineStage::kFrame;
    const double x = i * cellWidth;
    cairo_save(sheet.cr());
    cairo_rectangle(sheet.cr(), x, kLabel, cellWidth, cellHeight - kLabel);
    cairo_clip(sheet.cr());
    sheet.paintCanvas(shot, x - kCropX * kShotScale, kLabel - kCropY * kShotScale, kShotScale);
    cairo_restore(sheet.cr());
    char text[32];
    std::snprintf(text, sizeof text, "pump, %.1f s", now);
    lettering::drawCentred(sheet.cr(), text, x + cellWidth / 2, kLabel / 2.0, label);
  }
  output.writeArt("animations/getting-ready-pump.png", sheet);
}

const ModuleRegistration kRegistration("getting-ready-animations", writeGettingReadyAnimations,
                                       AssetModule::Stage::review);
}  // namespace
