#include <string>

#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/TextureCache.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"

namespace {
using engine::Node;

Node* place(Node* parent, Node* child, float x, float y, float scale = 1, int z = 0) {
  if (!child) return nullptr;
  child->setPosition(x, y);
  child->setScale(scale);
  parent->addChild(child, z);
  return child;
}

Node* sprite(Node* parent, const std::string& image, float x, float y, float scale = 1, int z = 0) {
  return place(parent, engine::Sprite::create(image), x, y, scale, z);
}

// A rig from its file, playing one of its animations in a loop.
Node* rig(Node* parent, const std::string& file, const std::string& animation, float x, float y,
          float scale, int z) {
  Node* node = place(parent, engine::SceneFileLoader::createNode(file), x, y, scale, z);
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file);
  if (node && timeline) {
    node->runAction(timeline);
    timeline->play(animation, true);
  }
  return node;
}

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

// The getting-ready step's layout around the cook: where its hint hands point (the cap and
// the missing button) and the child beside it.
engine::Scene* cookInStep() {
  engine::Scene* scene = engine::Scene::create();
  sprite(scene, "cleaning/bg-back-part.png", 79, 758);
  if (Node* buddy = rig(scene, "Skeleton.csb", "nickAnim", 530, 380, 0.25f, 0))
    buddy->setAnchorPoint({0, 0});
  rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 1);
  sprite(scene, "hand.png", 318, 870, 1, 6);
  sprite(scene, "hand.png", 333.3f, 516, 1, 6);
  return scene;
}

void writeEnginePreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  stage.show(mainMenu());
  stage.step(60);
  output.writeArt("preview-main-menu.png", stage.capture("preview-main-menu"));
  stage.show(cookInStep());
  stage.step(30);
  output.writeArt("preview-cook-in-step.png", stage.capture("preview-cook-in-step"));
}

const ModuleRegistration kRegistration("engine-previews", writeEnginePreviews,
                                       AssetModule::Stage::review);
}  // namespace
