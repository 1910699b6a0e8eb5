#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/review/EngineStage.h"
#include "modules/review/KitchenStage.h"
#include "modules/review/PreviewNodes.h"

namespace {
using engine::Node;

constexpr int kCap = 3, kApron = 2;
const std::vector<std::vector<float>> kStrawberrySlots = {
    {70, 685}, {74, 530}, {82, 358}, {572, 687}, {572, 542}};
const std::vector<std::vector<float>> kToppingSlots = {
    {70, 690}, {70, 532}, {572, 678}, {572, 530}, {84, 394}};

// A sprite of the scene's art at its design place.
Node* prop(Node* parent, const std::string& image, float x, float y, int z = 0) {
  return preview::sprite(parent, image, x, y, 1, z);
}

void hand(engine::Scene* scene, float x, float y) {
  prop(scene, "hand.png", x, y, 6);
}

// The knife in the scene's hand: its handle end is the anchor.
void knife(engine::Scene* scene, float x, float y) {
  if (Node* blade = prop(scene, "mixing/knife.png", x, y, 4)) blade->setAnchorPoint({0, 0.5f});
}

// The kitchen with the step's tools; `shown` says which slots still hold their first picture.
engine::Scene* strawberryKitchen(std::vector<bool> shown) {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::build(scene, {.slotFolder = "strawberry/buttons/",
                              .slots = kStrawberrySlots,
                              .shown = std::move(shown),
                              .stand = "strawberry/stand.png",
                              .standY = 496,
                              .soundX = 176,
                              .soundY = 60,
                              .cap = kCap,
                              .apron = kApron});
  return scene;
}

engine::Scene* toppingKitchen(std::vector<bool> shown) {
  engine::Scene* scene = engine::Scene::create();
  kitchenStage::build(scene, {.slotFolder = "bananaPineApple/buttons/",
                              .slots = kToppingSlots,
                              .shown = std::move(shown),
                              .stand = "bananaPineApple/btn-stand.png",
                              .standY = 480,
                              .soundX = 160,
                              .soundY = 60,
                              .cap = kCap,
                              .apron = kApron});
  return scene;
}

// At the start: the tools in their slots, the strawberries waiting in their bowl, the hand
// where the board goes.
engine::Scene* strawberryStart() {
  engine::Scene* scene = strawberryKitchen({});
  prop(scene, "strawberry/strawberry-bowl-on-table.png", 60, 186);
  hand(scene, 333.3f, 216);
  return scene;
}

// After the first cut: the board with one strawberry in halves, two whole, the knife over
// the second; the board's slot shows the picture it comes back with.
engine::Scene* strawberryCutting() {
  engine::Scene* scene = strawberryKitchen({false, true, false, true, true});
  prop(scene, "mixing/buttons/0.png", 70, 709, 2);
  prop(scene, "mixing/cutting-borad.png", 356, 168);
  prop(scene, "strawberry/strawberry-bowl-on-table.png", 60, 186);
  prop(scene, "strawberry/strawberry-bowl-on-table-2.png", 400, 184);
  prop(scene, "strawberry/strawberry-bowl-on-table-3.png", 476, 180);
  prop(scene, "strawberry/strawberry-part-2.png", 264, 140);
  prop(scene, "strawberry/strawberry-part-4.png", 334, 168);
  knife(scene, 280, 193.33f);
  return scene;
}

// The mixer in the cream, which is turning pink.
engine::Scene* strawberryBlending() {
  engine::Scene* scene = strawberryKitchen({false, true, false, true, false});
  prop(scene, "mixing/buttons/0.png", 70, 709, 2);
  prop(scene, "mixing/buttons/2.png", 69, 389, 2);
  prop(scene, "strawberry/cream-bowl.png", 320, 184);
  prop(scene, "strawberry/mixingAnim/3.png", 318, 218, 2);
  prop(scene, "strawberry/blender-machine-1.png", 276, 306, 1);
  return scene;
}

engine::Scene* toppingStart() {
  engine::Scene* scene = toppingKitchen({});
  hand(scene, 333.3f, 216);
  return scene;
}

// The banana after two cuts: in rounds, one heap of slices beside it, the knife on it.
engine::Scene* toppingBanana() {
  engine::Scene* scene = toppingKitchen({false, true, false, true, true});
  prop(scene, "mixing/buttons/0.png", 70, 690, 2);
  prop(scene, "mixing/cutting-borad.png", 398, 178);
  prop(scene, "bananaPineApple/banana/2.png", 360, 192);
  prop(scene, "bananaPineApple/banana/slice-1.png", 354, 142);
  knife(scene, 340, 194.5f);
  return scene;
}

// The pineapple stood on the board, the knife at its first cut.
engine::Scene* toppingPineapple() {
  engine::Scene* scene = toppingKitchen({false, true, false, true, true});
  prop(scene, "mixing/buttons/0.png", 70, 690, 2);
  prop(scene, "mixing/cutting-borad.png", 398, 178);
  prop(scene, "bananaPineApple/pineapple/1.png", 404, 268);
  prop(scene, "bananaPineApple/pineapple/slice-2.png", 432, 148);
  knife(scene, 223.5f, 241);
  return scene;
}

// The toppings in the order the scene adds them to the cake, from the given one on.
void toppings(Node* cake, bool withBanana) {
  if (withBanana) prop(cake, "bananaPineApple/change 2/bananan.png", 146, 228);
  prop(cake, "bananaPineApple/change 2/pineapple.png", 140, 208);
  prop(cake, "bananaPineApple/change 2/lower-layer-stb.png", 153, 154);
  prop(cake, "bananaPineApple/change 2/lower-layer-stb.png", 153, 229);
}

// The cake with both strawberry layers and the pineapple on it; the banana waits in the bowl.
engine::Scene* toppingCake() {
  engine::Scene* scene = toppingKitchen({false});
  prop(scene, "mixing/buttons/0.png", 70, 690, 2);
  if (Node* cake = prop(scene, "bananaPineApple/change 2/cake-look.png", 420, 280))
    toppings(cake, false);
  if (Node* bowl = prop(scene, "bananaPineApple/change 2/empty-bowl.png", 92, 166))
    prop(bowl, "bananaPineApple/change 2/banana-in-empty-bowl.png", 102, 104);
  hand(scene, 383.3f, 270);
  return scene;
}

// The finished cake, moved to the middle.
engine::Scene* toppingDone() {
  engine::Scene* scene = toppingKitchen({false});
  prop(scene, "mixing/buttons/0.png", 70, 690, 2);
  if (Node* cake = prop(scene, "bananaPineApple/change 2/cake-look.png", 292, 280))
    toppings(cake, true);
  return scene;
}

void writeFruitPreviews(AssetOutput& output) {
  EngineStage stage(output, 640, 960);
  if (!stage.isReady()) return;
  const std::pair<const char*, engine::Scene* (*)()> shots[] = {
      {"preview-strawberry-start", strawberryStart},
      {"preview-strawberry-cutting", strawberryCutting},
      {"preview-strawberry-blending", strawberryBlending},
      {"preview-fruit-topping-start", toppingStart},
      {"preview-fruit-topping-banana", toppingBanana},
      {"preview-fruit-topping-pineapple", toppingPineapple},
      {"preview-fruit-topping-cake", toppingCake},
      {"preview-fruit-topping-done", toppingDone}};
  for (const auto& [name, build] : shots) {
    stage.show(build());
    stage.step(45);
    output.writeArt(std::string(name) + ".png", stage.capture(name));
  }
}

const ModuleRegistration kRegistration("fruit-previews", writeFruitPreviews,
                                       AssetModule::Stage::review);
}  // namespace
