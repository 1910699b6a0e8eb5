/*
 * Builds the party room and the finished cake as nodes in a review scene. buildRoom stacks
 * full-screen layers and decorations, with z lifting the guest over the room and the table over
 * the guest. cake is separate, so a scene can show the room without it, and its z of 10 puts it in
 * front of the table.
 */
#include "modules/review/PartyRoom.h"

#include <string>

#include "engine/scene/Scene.h"
#include "modules/review/PreviewNodes.h"

namespace party {
using engine::Node;
using preview::rig;
using preview::sprite;

namespace {
std::string numbered(const std::string& folder, int n) {
  return folder + std::to_string(n) + ".png";
}
}  // namespace

void buildRoom(engine::Scene* scene, const RoomChoices& choices) {
  sprite(scene, "roomDeco/back-ground-back-part.png", 320, 480);
  // The number goes straight into the file name, so wall 3 loads roomDeco/bg/3.png. The table
  // alone has a special picture for 0.
  sprite(scene, numbered("roomDeco/bg/", choices.wall), 320, 646);
  sprite(scene, "roomDeco/back-ground.png", 320, 480);
  rig(scene, "Skeleton1.csb", "Breathing", 329.77f, 564.45f, 0.2f, 0);
  sprite(scene, "roomDeco/bird/0.png", 420, 832);
  rig(scene, "Skeleton.csb", "nickAnim", 450, 250, 0.3f, 3);
  sprite(scene,
         choices.table > 0 ? numbered("roomDeco/table/", choices.table) : "roomDeco/table-1.png",
         320, 104, 1, 4);
  sprite(scene, numbered("roomDeco/ballons/", choices.balloons), 246, 448);
  sprite(scene, numbered("roomDeco/flag/", choices.flag), 290, 902);
}

Node* cake(engine::Scene* scene) {
  Node* display = sprite(scene, "bananaPineApple/change 2/cake-look.png", 320, 260, 1, 10);
  // The parts hang on this node, and sprite would call addChild on a null parent.
  if (!display) return nullptr;
  struct Part {
    const char* image;
    float x, y;
    int z;
  };
  const Part parts[] = {
      {"cakeDeco/stand/1.png", 150, 80, 0},
      {"cakeDeco/cream cover cake ani 1/cream colour/1/1.png", 151, 226, 1},
      {"cakeDeco/cream cover cake ani 1/cream colour/1/2.png", 151, 226, 1},
      {"cakeDeco/crem-tube-2--ring 1.png", 148, 225, 2},
      {"cakeDeco/cream cover cake ani 2nd flor/cream colour/1/1.png", 154, 292, 2},
      {"cakeDeco/cream cover cake ani 2nd flor/cream colour/1/2.png", 154, 292, 2},
      {"cakeDeco/crem-tube-2--ring-2.png", 150, 293, 8},
      {"bananaPineApple/change 2/bananan.png", 146, 228, 8},
      {"bananaPineApple/change 2/pineapple.png", 140, 208, 8},
      {"bananaPineApple/change 2/lower-layer-stb.png", 153, 154, 8},
      {"bananaPineApple/change 2/lower-layer-stb.png", 153, 229, 8},
      {"cakeDeco/candle/1.png", 146, 309, 9},
      {"cakeDeco/candle-fire.png", 146, 338, 8},
      {"cakeDeco/strawberry-pice-on-top.png", 148, 292, 8},
  };
  // Positions are in the cake picture's own space, so the parts move with it. Their z orders them
  // among themselves: the stand at 0 lies lowest and the candle at 9 is above its flame at 8.
  for (const Part& part : parts) sprite(display, part.image, part.x, part.y, 1, part.z);
  return display;
}

}  // namespace party
