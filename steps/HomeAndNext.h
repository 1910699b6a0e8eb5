#pragma once

class loadAd;
class StepToolbar;

namespace engine {
class MenuItem;
}  // namespace engine

// Leaving a step: home goes to the step map, next to the step that follows, from the first
// moment on. The scene's actions, effects and listeners stop before the next scene fades in;
// a scene that is not there yet is logged and this one plays on untouched.
class HomeAndNext {
 public:
  static void eventHandler(loadAd& scene, StepToolbar& toolbar, const char* nextScene,
                           engine::MenuItem* sender);
};
