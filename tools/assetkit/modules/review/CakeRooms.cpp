/*
 * Lays out the rooms and the cake for the animated cake sheets. decorationRoom() and packingRoom()
 * both start from kitchen(); the first also places a cake, while the second leaves that to its
 * caller, who decides where the cake starts and how it moves. CakePreviews has its own copies of
 * these builders, so a layout change must be made in both for stills and animations to agree.
 */
#include "modules/review/CakeRooms.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "modules/review/PreviewNodes.h"

namespace cakeRooms {
using engine::Node;
using preview::place;
using preview::sprite;

std::string png(const std::string& stem, int n) {
  return stem + std::to_string(n) + ".png";
}

// Returns the body so that the caller can run actions on it; the parts are its children and travel
// along. The result is null if the body could not be made, and callers check for that.
Node* cake(Node* parent, float x, float y, float scale, const Dressing& dressing) {
  Node* body = sprite(parent, "bananaPineApple/change 2/cake-look.png", x, y, 1, 0);
  if (!body) return nullptr;
  // CakeAnimations finds the cake and then its candle by these names. If either is renamed here
  // alone, its candle scene is returned without any movement and no error is reported.
  body->setName("cake");
  const std::string lower = "cakeDeco/cream cover cake ani 1/cream colour/";
  const std::string upper = "cakeDeco/cream cover cake ani 2nd flor/cream colour/";
  sprite(body, dressing.stand, 150, 80, 1, 0);
  for (const char* layer : {"/1.png", "/2.png"})
    sprite(body, lower + std::to_string(dressing.lower) + layer, 151, 226, 1, dressing.lowerZ);
  sprite(body, "cakeDeco/crem-tube-2--ring 1.png", 148, 225, 1, 2);
  for (const char* layer : {"/1.png", "/2.png"})
    sprite(body, upper + std::to_string(dressing.upper) + layer, 154, 292, 1, dressing.upperZ);
  sprite(body, "cakeDeco/crem-tube-2--ring-2.png", 150, 293, 1, 8);
  sprite(body, "bananaPineApple/change 2/bananan.png", 146, 228, 1, 8);
  sprite(body, "bananaPineApple/change 2/pineapple.png", 140, 208, 1, 8);
  sprite(body, "bananaPineApple/change 2/lower-layer-stb.png", 153, 154, 1, 8);
  sprite(body, "bananaPineApple/change 2/lower-layer-stb.png", 153, 229, 1, 8);
  // The candle is the one part that needs a handle later, as its texture is swapped when a new
  // candle is chosen.
  if (Node* candle =
          sprite(body, png("cakeDeco/candle/", dressing.candle), 146, 309, 1, dressing.candleZ))
    candle->setName("candle");
  sprite(body, "cakeDeco/candle-fire.png", 146, 338, 1, 8);
  sprite(body, "cakeDeco/strawberry-pice-on-top.png", 148, 292, 1, 8);
  // Applied to the body alone, which carries its parts with it: packing asks for 0.5 and
  // decoration for 1.
  body->setScale(scale);
  return body;
}

void kitchen(engine::Scene* scene) {
  if (Node* window = sprite(scene, "cleaning/bg-back-part.png", 79, 758)) {
    const engine::Size size = window->contentSize();
    place(window, engine::ParticleSystem::create("Effects/snow.plist"), size.width / 3, size.height,
          1, 1);
  }
  sprite(scene, "cakeMix/bg-p-1.png", 320, 480);
  // Stands between the wall and the table because it is added between them.
  preview::rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 514.45f, 0.29f, 0);
  sprite(scene, "cakeMix/bg-p-2.png", 320, 480);
  sprite(scene, "home.png", 80, 60, 1, 4);
  sprite(scene, "next.png", 560, 60, 1, 4);
  sprite(scene, "soundOn.png", 76, 140, 1, 4);
}

// Passing {} gives the default Dressing, with choice 1 for each part.
engine::Scene* decorationRoom(const Dressing& dressing) {
  engine::Scene* scene = engine::Scene::create();
  kitchen(scene);
  sprite(scene, "cakeDeco/stand 2.png", 76, 556);
  sprite(scene, "cakeDeco/stand 2.png", 74, 264);
  cake(scene, 320, 280, 1, dressing);
  const float buttons[][2] = {{68, 680}, {72, 513}, {88, 380}, {70, 228}};
  for (int i = 0; i < 4; ++i)
    sprite(scene, png("cakeDeco/buttons/", i), buttons[i][0], buttons[i][1], 1, 4);
  return scene;
}

// Box and cake are left out, so the caller can add the box's back, the cake and the box's front in
// that order.
engine::Scene* packingRoom(bool listsShown) {
  engine::Scene* scene = engine::Scene::create();
  kitchen(scene);
  sprite(scene, "packing/stand 2.png", 78, 674);
  // The coin layer is scaled by 0.85 about the screen's centre.
  sprite(scene, "coins/basket/basket.png", 320 + (552 - 320) * 0.85f, 480 + (940 - 480) * 0.85f,
         0.85f, 13);
  if (listsShown) {
    sprite(scene, "packing/stand 2.png", 78, 514);
    const float buttons[][2] = {{58, 818}, {58, 650}, {52, 494}};
    // These pictures count from 0, in the order of the positions above.
    for (int i = 0; i < 3; ++i)
      sprite(scene, png("packing/buttonsG/", i), buttons[i][0], buttons[i][1], 1, 4);
  } else {
    sprite(scene, "packing/buttons/0.png", 68, 814, 1, 2);
    sprite(scene, "packing/buttons/1.png", 66, 666, 1, 2);
  }
  return scene;
}

}  // namespace cakeRooms
