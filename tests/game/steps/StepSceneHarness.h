#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "steps/StepScene.h"
#include "tests/game/support/GameHarness.h"

// A step scene on the stepped clock, as the player meets it: launched on its own, played
// with drags of its tools and taps on its board, read through its stored choices and coins.
class StepSceneHarness : public GameHarness {
 protected:
  static constexpr double kCompletionSeconds = 7.2;
  static constexpr double kCoinsAt = 6.9;

  // A step that shows the level-up's stars for less pays that much sooner.
  static double coinsAt(const StepSceneDescription& row) {
    return kCoinsAt - StepSceneDescription::kStarsSeconds + row.starsSeconds;
  }

  // The scene of that class once it has come in.
  StepScene* openStep(const std::string& className);
  // From the middle of tool i's sprite to the point, one move a frame; lifted at the end
  // unless told to hold on.
  void dragTool(int tool, engine::Vec2 to, bool lift = true, double seconds = 0.3);
  // A stage that ends on a drop: tool i onto the target, then the stage's own time.
  void finishStage(int tool, engine::Vec2 target, double stageSeconds);
  // Taps the list button of the tag and waits for the board to slide in.
  void openList(int tag);
  // Taps the item at the position (0 at the top) of the open board.
  void chooseItem(int position);
  // From now to the end of the completion.
  void runCompletion() { stepSeconds(kCompletionSeconds + kFrame); }

  static engine::Vec2 centreOf(engine::Node* node);
  static bool shows(engine::Sprite* sprite, const std::string& image);
  int storedCap() const;
  int storedApron() const;
  int coinTotal() const;
  int logCount(const std::string& text) const;

  StepScene* scene = nullptr;
};
