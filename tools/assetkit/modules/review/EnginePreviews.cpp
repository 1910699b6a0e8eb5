/*
 * Rebuilds the main menu, the shop and the step map from the game's assets and captures each after
 * letting it run. The scene functions only assemble nodes, and writeEnginePreviews() shows, steps
 * and captures them one after another on one stage. The last two pictures share a scene:
 * touchStop() changes the map that is already on show, so it must come after the plain map's
 * capture.
 */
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
  // A child of the background, so its position is measured within that picture and not on the
  // screen.
  if (background) sprite(background, "mainMenu/bg-water.png", 526, 456);
  if (auto* bubbles = engine::ParticleSystem::create("scenes/Effects/bubble.plist")) {
    // Sets the bubble picture explicitly, in place of whatever texture the effect came with.
    bubbles->setTexture(engine::TextureCache::instance().addImage("scenes/mainMenu/5.png"));
    place(scene, bubbles, 320, 480);
  }
  rig(scene, "Skeleton.csb", "nickAnim", 96.04f, 0, 0.45f, 1);
  rig(scene, "Skeleton1.csb", "Breathing", 489, 320, 0.4f, 1);
  // Shares z 1 with the two characters and is added after them, so that it stands in front; the
  // cake follows for the same reason.
  sprite(scene, "mainMenu/table.png", 320, 102, 1, 1);
  if (Node* cake = sprite(scene, "mainMenu/cake.png", 220, 164, 0.75f, 1))
    sprite(cake, "mainMenu/anim/1.png", 268, 342);
  // The twinkles hang on the title at the middle of its unscaled size, so they stay centred on it
  // at scale 0.85.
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

// Both bubbles in turn, as the greeting shows them, with the characters at the counter.
engine::Scene* shop(const std::string& bubble) {
  engine::Scene* scene = engine::Scene::create();
  sprite(scene, "shop/bg.png", 320, 480);
  // The counter at z 2 separates the two: the child at z 3 stands in front of it and the cook at z
  // 1 behind. The bubble at z 6 lies over them all.
  if (Node* child = rig(scene, "Skeleton.csb", "mainMenu", 389, 320, 0.25f, 3))
    child->setAnchorPoint({0, 0});
  if (Node* cook = rig(scene, "Skeleton1.csb", "mainMenu", 200, 550, 0.25f, 1))
    cook->setAnchorPoint({0, 0});
  sprite(scene, "shop/front-counter.png", 320, 480, 1, 2);
  sprite(scene, bubble, 274, 376, 1, 6);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "soundOn.png", 76, 140, 1, 4);
  return scene;
}

// Runs a timeline of the file on the node, playing one animation or the whole of it.
void drive(Node* node, const std::string& file, const std::string& animation = {}) {
  engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file);
  // Accepts a null node, so callers can pass the result of a child lookup without checking it
  // first.
  if (!node || !timeline) return;
  node->runAction(timeline);
  // Without a name the file loops from frame 0. A named animation plays once, except genAni, which
  // repeats.
  if (animation.empty())
    timeline->gotoFrameAndPlay(0, true);
  else
    timeline->play(animation, animation == "genAni");
}

// The step map as the game builds it, with the first car driving.
engine::Scene* stepMap() {
  engine::Scene* scene = engine::Scene::create();
  // If the map cannot be placed, the empty scene is returned, so the caller still has something to
  // show.
  Node* map = place(scene, engine::SceneFileLoader::createNode("SelectionScene.csb"), 0, 0, 1, 1);
  if (!map) return scene;
  map->setAnchorPoint({0, 0});
  // Each call makes a timeline of its own, so the zoom can play once while genAni keeps looping on
  // the same node.
  drive(map, "SelectionScene.csb", "bgZoomAnim");
  drive(map, "SelectionScene.csb", "genAni");
  if (Node* background = map->childByName("mainBg"))
    sprite(background, "2 map/anim/0.png", 330, 660);
  if (Node* vehicles = map->childByTag(2)) drive(vehicles->childByName("car1"), "Layer.csb");
  sprite(scene, "home.png", 560, 60, 1, 4);
  sprite(scene, "soundOn.png", 560, 140, 1, 4);
  return scene;
}

// A stop touched: its car drives there (a wheelie for stops 2, 3, 8 and 9) and the marker
// bursts on its button.
void touchStop(engine::Scene* scene, int stop) {
  // Every lookup allows for a missing parent, and nothing is changed until both the button and the
  // car are found. Stop 3 needs "Button_3" and "car3".
  Node* map = scene->childByName("SelectionScene");
  Node* background = map ? map->childByName("mainBg") : nullptr;
  Node* vehicles = map ? map->childByTag(2) : nullptr;
  Node* button = background ? background->childByName("Button_" + std::to_string(stop)) : nullptr;
  Node* car = vehicles ? vehicles->childByName("car" + std::to_string(stop)) : nullptr;
  if (!button || !car) return;
  // Hiding comes before showing, because for stop 1 both calls reach the same car and it must end
  // up visible.
  vehicles->childByName("car1")->setVisible(false);
  car->setVisible(true);
  const bool wheelie = stop == 2 || stop == 3 || stop == 8 || stop == 9;
  drive(car, wheelie ? "Layer1.csb" : "Layer.csb");
  // The marker is added to the button's own parent, so the button's position can be used without
  // conversion.
  place(background, engine::ParticleSystem::create("particles/indicate_0.plist"),
        button->position().x, button->position().y, 1, 1);
}

void writeEnginePreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  stage.show(mainMenu());
  stage.step(60);
  output.writeArt("preview-main-menu.png", stage.capture("preview-main-menu"));
  stage.show(shop("shop/pop-up-2.png"));
  stage.step(30);
  output.writeArt("preview-shop.png", stage.capture("preview-shop"));
  stage.show(shop("shop/pop-up-1.png"));
  stage.step(30);
  output.writeArt("preview-shop-cook-speaks.png", stage.capture("preview-shop-cook-speaks"));
  // The pointer is kept because the same scene is changed after its first capture.
  engine::Scene* map = stepMap();
  stage.show(map);
  stage.step(90);
  output.writeArt("preview-map.png", stage.capture("preview-map"));
  touchStop(map, 3);
  // Only a few steps, to catch the burst and the car soon after the touch; the plain map had 90 to
  // get through its opening.
  stage.step(8);
  output.writeArt("preview-map-stop-touched.png", stage.capture("preview-map-stop-touched"));
}

// Registered for the review stage like the other sheets; the registry gets the function when this
// object is constructed.
const ModuleRegistration kRegistration("engine-previews", writeEnginePreviews,
                                       AssetModule::Stage::review);
}  // namespace
