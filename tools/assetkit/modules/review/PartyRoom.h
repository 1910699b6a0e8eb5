#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

// The party room as the party-room and eating scenes lay it out, for the review shots: the
// garden, the wall, the room's front, the cook, the bird, the guest, the table, balloons and
// flags, each showing the choice given (1..6; 0 for the table is the plain cloth).
namespace party {

struct RoomChoices {
  int wall = 1, table = 0, balloons = 1, flag = 1;
};

void buildRoom(engine::Scene* scene, const RoomChoices& choices);
// The finished cake at (320, 260) with its parts, made of the cake step's first choices;
// nothing while the cake's pictures are not in data/.
engine::Node* cake(engine::Scene* scene);

}  // namespace party
