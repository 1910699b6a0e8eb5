#pragma once

namespace engine {
class Scene;
}

namespace fuzz {

// The running scene of a scene manager on the stepped clock, logic only (no window), made on
// first use and emptied after each input.
engine::Scene* steppedScene();
void stepFrames(int frames);
// Removes what the input added and lets the released objects go.
void clearSteppedScene();

}  // namespace fuzz
