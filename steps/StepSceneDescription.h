#pragma once

#include <span>

#include "engine/base/Vec2.h"
#include "steps/CookFigure.h"

// Where a step's reward sounds otherwise than most.
struct CompletionSounds {
  // Heard with the book's animation as well as at the level-up.
  const char* bookCheer = nullptr;
  // The closing line comes with the popup sound as well as the completion sound.
  bool popupAtClose = true;
  // One more sound after the closing line, where the step rounds off its reward.
  const char* afterClosingLine = nullptr;
};

// What one step scene puts into the shared frame: its row of the step table. The frame reads
// nothing else about a scene; whatever a step adds beyond this is in its own class.
struct StepSceneDescription {
  // A list button of the toolbar and the board it opens: six items named by the pattern
  // (with one "%i" for 1 to 6).
  struct ListKind {
    int tag;
    const char* buttonImage;
    engine::Vec2 buttonPosition;
    const char* itemPattern;
    const char* voice;
  };

  // How long the level-up shows its stars before the coins come.
  static constexpr double kStarsSeconds = 2;

  // Where a tool let go short of its target comes back, when that is not its first place.
  struct ToolHome {
    const char* image;
    engine::Vec2 position;
  };

  const char* className;
  // Tool i is toolFolder + i + ".png" at toolSlots[i].
  const char* toolFolder;
  std::span<const engine::Vec2> toolSlots;
  // Empty, or one for every tool.
  std::span<const ToolHome> toolHomes;
  std::span<const ListKind> listKinds;
  const char* bookFile;
  const char* bookAnimation;
  const char* closingLine;
  double starsSeconds = kStarsSeconds;
  // Null: the scene says nothing when it has come in.
  const char* startVoice;
  const char* idlePromptA;
  const char* idlePromptB;
  engine::Vec2 soundButtons;
  const char* nextScene;
  engine::Vec2 hintHand;
  int hintHandZ = 6;
  // Picking a tool, before its voice.
  const char* pickSound = "sounds/sel_2.mp3";
  float firstToolPulse = 0.15f;
  // The layer the cook stands on (0 or 1 under the scene).
  int cookZ = 0;
  bool showsCook = true;
  engine::Vec2 cookPosition = CookFigure::kPosition;
  float cookScale = CookFigure::kScale;
  // The cap and apron chosen in the first step; the party leaves them in the kitchen.
  bool dressesCook = true;
  int toolbarZ = 4;
  bool paysCoins = true;
  int coinsZ = 3;
  engine::Vec2 basket{52, 940};
  // False: the step has no reward, so no book and no level-up popup are made.
  bool completes = true;
  int completionZ = 5;
  CompletionSounds completionSounds;
  // The step's own food painted on the completion book's board (a child of the book), if
  // the book's own picture does not serve.
  const char* bookBoardChild = nullptr;
  const char* bookBoardImage = nullptr;
  // The exit dialog keeps the toolbar from reacting while it is open.
  bool exitDialogTakesMenu = false;
};
