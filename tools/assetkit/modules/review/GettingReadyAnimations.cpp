#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/GettingReadyRoom.h"
#include "modules/review/PreviewNodes.h"

namespace {
// The part of the screen each row shows, in image pixels: the cook's head and the pump, or
// the jacket where the button is sewn on.
constexpr int kCropX = 200, kCropWidth = 400, kCropHeight = 380;
constexpr double kShotScale = 0.7;
constexpr int kLabel = 34;
constexpr int kMoments = 5;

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

// The first stitch: the needle goes down onto the button and back while two threads grow.
engine::Scene* sewing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/cap air filling animation/4.png");
  preview::sprite(scene, "cleaning/button-ring-1.png", 326, 442, 1, 1);
  preview::sprite(scene, "cleaning/button.png", 343.3f, 448, 1, 1);
  for (auto [image, x, y] :
       {std::tuple{"cleaning/therd.png", 343.0f, 452.5f}, {"cleaning/therd-1.png", 347.0f, 448.0f}})
    if (engine::Node* thread = preview::sprite(scene, image, x, y, 0, 1))
      thread->runAction(engine::ScaleTo::create(2, 1));
  if (engine::Node* needle = preview::sprite(scene, "cleaning/niddle.png", 420.7f, 552, 1, 2))
    needle->runAction(engine::Sequence::create(
        {engine::MoveTo::create(1, {380.7f, 476.7f}), engine::MoveTo::create(1, {420.7f, 552})}));
  return scene;
}

// A cap is chosen: the cook wears it and the hearts burst round it.
engine::Scene* dressing() {
  engine::Scene* scene = engine::Scene::create();
  const gettingReady::Cook cook = gettingReady::buildRoom(scene);
  if (cook.cap) cook.cap->setTexture("cleaning/caps/4.png");
  preview::place(scene, engine::ParticleSystem::create("Effects/dressExp.plist"), 324, 824, 1, 5);
  return scene;
}

struct Row {
  const char* name;
  engine::Scene* (*build)();
  std::vector<double> moments;
  int cropY;
};

void writeGettingReadyAnimations(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const Row rows[] = {{"pump", pumping, {0.2, 0.5, 1.6, 2.3, 3.1}, 40},
                      {"first stitch", sewing, {0.3, 0.7, 1.0, 1.5, 2.0}, 300},
                      {"cap chosen", dressing, {0.1, 0.2, 0.4, 0.7, 1.0}, 40}};
  const double cellWidth = kCropWidth * kShotScale, cellHeight = kCropHeight * kShotScale + kLabel;
  Canvas sheet(static_cast<int>(cellWidth * kMoments), static_cast<int>(cellHeight * 3));
  cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
  cairo_paint(sheet.cr());
  const lettering::Style label{
      .size = 15, .top = Rgb{0.15, 0.1, 0.1}, .bottom = Rgb{0.15, 0.1, 0.1}, .rimWidth = 0};
  for (int row = 0; row < 3; ++row) {
    stage.show(rows[row].build());
    double now = EngineStage::kFrame;
    for (int i = 0; i < kMoments; ++i) {
      const int steps =
          static_cast<int>((rows[row].moments[i] - now) / EngineStage::kFrame + 0.5) - 1;
      if (steps > 0) stage.step(steps);
      const Canvas shot = stage.capture("getting-ready-" + std::to_string(row * kMoments + i));
      now += (std::max(steps, 0) + 1) * EngineStage::kFrame;
      const double x = i * cellWidth, top = row * cellHeight + kLabel;
      cairo_save(sheet.cr());
      cairo_rectangle(sheet.cr(), x, top, cellWidth, cellHeight - kLabel);
      cairo_clip(sheet.cr());
      sheet.paintCanvas(shot, x - kCropX * kShotScale, top - rows[row].cropY * kShotScale,
                        kShotScale);
      cairo_restore(sheet.cr());
      char text[48];
      std::snprintf(text, sizeof text, "%s, %.1f s", rows[row].name, now);
      lettering::drawCentred(sheet.cr(), text, x + cellWidth / 2, top - kLabel / 2.0, label);
    }
  }
  output.writeArt("animations/getting-ready.png", sheet);
}

const ModuleRegistration kRegistration("getting-ready-animations", writeGettingReadyAnimations,
                                       AssetModule::Stage::review);
}  // namespace
