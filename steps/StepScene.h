#pragma once

#include <vector>

#include "app/loadAd.h"
#include "engine/base/Vec2.h"
#include "steps/CookFigure.h"
#include "steps/ItemBoard.h"
#include "steps/StageProgress.h"
#include "steps/StepCompletion.h"
#include "steps/StepSceneDescription.h"
#include "steps/StepToolbar.h"
#include "steps/StepTouchRouting.h"
#include "steps/ToolSlot.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

// The frame that every step scene shares: coins, completion pieces, toolbar, the ad-loading
// overlay, the back part with its snow, the cook, the tool slots, the hint hand, the touch
// routing, the exit dialog and the top mask, made in that order from the scene's
// description. A step puts its own content in through the hooks and plays its stages with
// the helpers below.
class StepScene : public loadAd {
 public:
  static constexpr int kToolZ = 2;
  static constexpr int kHandZ = 6;

  bool init() override;
  void onEnterTransitionDidFinish() override;
  // Every touch-down is claimed; a cancelled touch ends as a lifted one.
  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;
  void onTouchCancelled(engine::Touch& touch) override;

  // Home and next (HomeAndNext).
  virtual void eventHandler(engine::MenuItem* sender);
  void menuSoundCallback(engine::MenuItem* sender);
  void loadLeftScrollView(engine::MenuItem* sender);
  void leftMenuListButtonTapped(engine::MenuItem* sender);
  // The reward once the last stage is done: book, level-up, 10 coins, the next button wiggles.
  void stepCompletion();

  const StepSceneDescription& description() const { return description_; }

  StepToolbar toolbar;
  std::vector<ToolSlot> toolSlots;
  engine::Sprite* hintHand = nullptr;
  CookFigure cook;
  ItemBoard board;
  StepCompletion completion;
  StageProgress stageProgress;
  StepTouchRouting touchRouting;

 protected:
  explicit StepScene(const StepSceneDescription& description);

  // After the coin layer: stored settings the scene forgets on entry.
  virtual void startFresh() {}
  // After the list buttons are made.
  virtual void setUpToolbar() {}
  // Backgrounds after the window at the back.
  virtual void addBackdrop() {}
  // Props and tool states after the cook.
  virtual void addProps() {}
  // Once the tools stand in their slots, the first pulsing, and the hint hand is made.
  virtual void toolsPlaced() {}
  // The scene's tools, after the frame's eyes and sparkle.
  virtual void touchDown(engine::Vec2 point) { (void)point; }
  virtual void touchMove(engine::Vec2 point) { (void)point; }
  virtual void touchUp(engine::Vec2 point) { (void)point; }
  virtual void applyChoice(int kind, int choice) {
    (void)kind;
    (void)choice;
  }

  engine::Sprite* makeHintHand(engine::Vec2 position, int z = kHandZ);
  // The tool is held: its voice (if any) plays, it stops pulsing and the hand shows where it goes.
  void pickTool(ToolSlot& tool, const char* voice, engine::Sprite* hand);
  // A tool let go short of its target: a fresh one pulses in its slot again.
  void returnToolToSlot(ToolSlot& tool, engine::Sprite* hand, int z = kToolZ);

 private:
  void addCoins();
  void addBackPart();
  void addToolSlots();

  const StepSceneDescription& description_;
};
