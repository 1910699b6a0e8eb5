/*
 * Moves the toppings from the bowl to the cake in four turns. offerBowlPiece sets the turn and
 * makes its piece pulse, pickBowlPiece puts it in the player's hand, and dropBowlPiece reveals the
 * matching topping and offers the next after half a second. bowlTurn ties these together and is
 * kNoTurn between a drop and the next offer. After the last turn topped ends the step.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneBananaPineApple.h"

namespace {

constexpr engine::Vec2 kHandOverCake{383.3f, 270};
constexpr int kHeldZ = 5;
constexpr int kStrawberries = 0;
constexpr int kPineappleInBowl = 1;
constexpr int kBananaInBowl = 2;

struct BowlTurn {
  int piece;
  const char* voice;
};
// Topping i of the cake comes from this piece of the bowl.
constexpr BowlTurn kTurns[] = {
    {kStrawberries, "sounds/strawberry/speaking/when-pick-strawbery.mp3"},
    {kStrawberries, "sounds/strawberry/speaking/when-pick-strawbery.mp3"},
    {kPineappleInBowl, "sounds/bananaPineApple/speaking/apply-pineapple.mp3"},
    {kBananaInBowl, "sounds/bananaPineApple/speaking/apply-banana.mp3"},
};
// Indexed by piece, not by turn, so both strawberry turns use the first place.
constexpr engine::Vec2 kPiecePlaces[] = {{101, 106}, {98, 104}, {102, 104}};

}  // namespace

engine::Sprite* GamePlaySceneBananaPineApple::currentBowlPiece() const {
  // Needs a turn from 0 to 3; kNoTurn is -1 and would read before the table.
  return bowlPieces[kTurns[bowlTurn].piece];
}

void GamePlaySceneBananaPineApple::pickBowlPiece() {
  const bool strawberries = kTurns[bowlTurn].piece == kStrawberries;
  if (strawberries) playEffect("sounds/sel_2.mp3", false);
  playEffect("sounds/bananaPineApple/applying-every-thing.mp3", false);
  if (!strawberries) playEffect("sounds/sel_2.mp3", false);
  // Moved once, on the first turn; the later toppings find the hand already over the cake.
  if (bowlTurn == 0) hintHand->setPosition(kHandOverCake);
  hintHand->setVisible(true);
  engine::Sprite* piece = currentBowlPiece();
  // Ends the pulsing begun by offerBowlPiece, which would otherwise go on while the piece is
  // carried.
  piece->stopAllActions();
  bowl->reorderChild(piece, kHeldZ);
  bowlPieceHeld = true;
}

void GamePlaySceneBananaPineApple::dropBowlPiece() {
  // Kept in a local because bowlTurn is cleared below, while the delayed call still needs the
  // number. The piece is also hidden before the clearing, since currentBowlPiece reads bowlTurn.
  const int turn = bowlTurn;
  playEffect(kTurns[turn].voice, false);
  hintHand->setVisible(false);
  currentBowlPiece()->setVisible(false);
  bowlPieceHeld = false;
  bowlTurn = kNoTurn;
  cakeToppings[turn]->setOpacity(255);
  after(0.5f, [this, turn] {
    // Turn 0 offers turn 1, the same strawberry sprite again; after turn 3, 3 + 1 equals
    // kBowlTurns and the cake is complete.
    if (turn + 1 == kBowlTurns) {
      topped();
      return;
    }
    offerBowlPiece(turn + 1);
    stageProgress.cue();
  });
}

// The topping waits at its place in the bowl, pulsing, for a touch anywhere.
void GamePlaySceneBananaPineApple::offerBowlPiece(int turn, float pulseTime) {
  // Set first, because currentBowlPiece looks the piece up by it.
  bowlTurn = turn;
  engine::Sprite* piece = currentBowlPiece();
  piece->setPosition(kPiecePlaces[kTurns[turn].piece]);
  piece->setVisible(true);
  piece->setOpacity(255);
  scaleUpDown(piece, pulseTime, 1.1f, 1.0f);
}

void GamePlaySceneBananaPineApple::topped() {
  bowl->runAction(engine::MoveTo::create(0.5, {-100, 166}));
  cake->runAction(engine::MoveTo::create(1.0, {292, 280}));
  stageProgress.cue();
  stepCompletion();
}
