#pragma once

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

// The getting-ready step as its scene lays it out, for the review shots: what stands still
// (window with snow, dressing room, child, tool rack with the tools, toolbar, coin basket)
// and the cook with the slots the step dresses.
namespace gettingReady {

struct Cook {
  engine::Node* figure = nullptr;
  engine::Sprite* cap = nullptr;
  engine::Sprite* apron = nullptr;
};

Cook buildRoom(engine::Scene* scene);
// The four dirt spots shown at the opacity given (255 is the dirt at the start).
void showDirt(engine::Node* figure, int opacity);
// The pump in its working place on the dresser, showing the given frame.
engine::Sprite* pumpMachine(engine::Scene* scene, int frame);

}  // namespace gettingReady
