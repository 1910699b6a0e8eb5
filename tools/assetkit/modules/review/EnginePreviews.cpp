#include <string>

#include "engine/assets/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;
using preview::place;
using preview::rig;
using preview::sprite;

// The main menu once its entrance is over: both characters in place, the title down, the
// bubbles and the title's twinkles running for two seconds.
engine::Scene* mainMenu() {
  engine::Scene* scene = engine::Scene::create();
  Node* background = sprite(scene, "mainMenu/bg.png", 320, 480);
  if (background) sprite(background, "mainMenu/bg-water.png", 526, 456);
  if (auto* bubbles = engine::ParticleSystem::create("scenes/Effects/bubble.plist")) {
    bubbles->setTexture(engine::TextureCache::instance().addImage("scenes/mainMenu/5.png"));
    place(scene, bubbles, 320, 480);
  }
  rig(scene, "Skeleton.csb", "nickAnim", 96.04f, 0, 0.45f, 1);
  rig(scene, "Skeleton1.csb", "Breathing", 489, 320, 0.4f, 1);
  sprite(scene, "mainMenu/table.png", 320, 102, 1, 1);
  if (Node* cake = sprite(scene, "mainMenu/cake.png", 220, 164, 0.75f, 1))
    sprite(cake, "mainMenu/anim/1.png", 268, 342);
  if (Node* title = sprite(scene, "mainMenu/title.png", 208, 810, 0.85f, 1)) {
    const engine::Size size = title->contentSize();
    place(title, engine::ParticleSystem::create("scenes/Effects/title.plist"), size.width / 2,
          size.height / 2);
  }
  if (Node* play = sprite(scene, "mainMenu/play_btn.png", 76, 292, 1, 3)) {
    const engine::Size size = play->contentSize();
    sprite(play, "mainMenu/pFront.png", size.width / 2, size.height / 2);
  }
  sprite(scene, "mainMenu/more_fun.png", 578, 82, 1, 3);
  sprite(scene, "soundOn.png", 250, 140, 1, 3);
  return scene;
}

void writeEnginePreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  stage.show(mainMenu());
  stage.step(60);
  output.writeArt("preview-main-menu.png", stage.capture("preview-main-menu"));
}

const ModuleRegistration kRegistration("engine-previews", writeEnginePreviews,
                                       AssetModule::Stage::review);
}  // namespace
