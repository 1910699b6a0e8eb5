#pragma once

#include "steps/StageProgress.h"

class Coins;

namespace engine {
class MenuItemImage;
class Node;
class ParticleSystem;
class Timeline;
}  // namespace engine

// Where a step's reward sounds otherwise than most.
struct CompletionSounds {
  // Heard with the book's animation as well as at the level-up.
  const char* bookCheer = nullptr;
  bool popupAtClose = true;
};

// The reward at the end of a step: the completion book opens and closes, then the level-up
// popup shows its stars, a coin flies into the basket (10 coins, once) and the next button
// starts to wiggle. Also the bursts that every stage end and touch share.
class StepCompletion {
 public:
  static constexpr int kZ = 5;
  static constexpr int kCoins = 10;
  static constexpr double kBookSeconds = 3;
  static constexpr double kLevelUpDelay = 4.5;
  static constexpr double kStarsSeconds = 2;

  // The book, the level-up popup and both bursts at the centre, shrunk or stopped, at z.
  void addTo(engine::Node* layer, const char* bookFile, int z = kZ);
  // Only the bursts, for a step without a reward.
  void addBursts(engine::Node* layer, int z = kZ);
  // The whole reward, from now on: 7.2 s, coins and wiggle at 6.9 s; it opens and closes
  // with the stage cue.
  void run(const char* bookAnimation, const char* closingLine, Coins* coins,
           engine::MenuItemImage* nextButton, const StageProgress& stages,
           double starsSeconds = kStarsSeconds, CompletionSounds sounds = {});

  engine::Node* completionBook = nullptr;
  engine::Timeline* completionBookTimeline = nullptr;
  engine::Node* levelUpPopup = nullptr;
  engine::Timeline* levelUpTimeline = nullptr;
  engine::ParticleSystem* explosionBurst = nullptr;
  engine::ParticleSystem* touchSparkle = nullptr;

 private:
  void openBook(const char* bookAnimation, const char* cheer);
  void showLevelUp(const char* closingLine, Coins* coins, engine::MenuItemImage* nextButton,
                   const StageProgress& stages, double starsSeconds, bool popupAtClose);
};
