/*
 * Carries the fruit stages from one drop to the next. drop hides the tool and, after a short
 * delay, starts the stage belonging to it, and that stage opens the next tool. The knife reports
 * its progress through chop, revealCut and cutDone. Cutting, gathering and clearing run once for
 * each fruit, with pass telling which one: after the banana they lead to the pineapple, after the
 * pineapple to the cake and its toppings.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/SequenceBuilder.h"
#include "engine/scene/Sprite.h"
#include "steps/GamePlaySceneBananaPineApple.h"

namespace {

// Where the knife waits after cut 1 and cut 2. The first stop is the same as kKnifeOnBoard, so the
// knife goes back to its starting place for the second cut.
constexpr engine::Vec2 kKnifeStops[] = {{223.5f, 241}, {340, 194.5f}};
constexpr int kHomeZ = 0;
constexpr double kFollowUp = 0.5;
constexpr engine::Vec2 kBoardAfterUse{70, 690};
constexpr engine::Vec2 kKnifeOnBoard{223.5f, 241};
constexpr int kKnifeZ = 4;
constexpr engine::Vec2 kIntoTheBowl{122, 192};
constexpr engine::Vec2 kBesideTheBowl{72, 182};
constexpr engine::Vec2 kBowlPlace{92, 166};
constexpr float kOffLeft = -172;
// Indexed by FruitPass, so the banana has to stay first.
constexpr const char* kCutPictures[] = {"bananaPineApple/banana/2.png",
                                        "bananaPineApple/pineapple/2.png"};

// A full turn of 360 degrees leaves the slice at the angle it had, and both actions end together
// after half a second.
engine::FiniteTimeAction* flyTurning(engine::Vec2 to) {
  return engine::Spawn::create(
      {engine::MoveTo::create(0.5, to), engine::RotateBy::create(0.5, 360)});
}

void slideTo(engine::Node* node, engine::Vec2 to, double seconds = 0.5) {
  node->runAction(engine::MoveTo::create(seconds, to));
}

}  // namespace

void GamePlaySceneBananaPineApple::drop(ToolSlot& tool) {
  const bool landsSoftly = &tool == &boardTool();
  const bool chops = &tool == &knifeTool();
  playEffect(landsSoftly ? "sounds/bananaPineApple/applying-every-thing.mp3"
             : chops     ? "sounds/bananaPineApple/selection-things.mp3"
                         : "sounds/tick-sound.mp3",
             false);
  // Clearing held here, before any delay, keeps touchMove from dropping the tool twice and touchUp
  // from sending it back. The sprite stays hidden until a later stage returns the tool to its
  // slot.
  hintHand->setVisible(false);
  tool.sprite()->setVisible(false);
  tool.mayBePicked = false;
  tool.held = false;
  // Tools are told apart by address, which works because the accessors return references into
  // toolSlots, not copies.
  if (&tool == &boardTool()) {
    cuttingBoard->setOpacity(255);
    after(kFollowUp, [this] { layBoard(); });
  } else if (&tool == &bananaTool()) {
    after(kFollowUp, [this] { layBanana(); });
  } else if (chops) {
    after(kFollowUp, [this] { layKnife(); });
  } else if (&tool == &bowlTool()) {
    bowl->setOpacity(255);
    // The pieces fly at 0.5 s and land at 1.0 s, the table is cleared from 1.25 s and the cake is
    // called at 2.25 s. Clearing before the landing would set two moves on the same sprites.
    runAction(engine::SequenceBuilder()
                  .wait(0.5)
                  .call([this] { gather(); })
                  .wait(0.75)
                  .call([this] { clearTable(); })
                  .wait(1.0)
                  .call([this] { bringCake(); })
                  .build());
  } else {
    // clearTable slid the bowl out to the left after the banana. It is put back unseen, so that
    // dropping the bowl tool a second time only has to reveal it.
    bowl->setPosition(kBowlPlace);
    bowl->setOpacity(0);
    fruits[kPineapple].whole->setOpacity(255);
    after(kFollowUp, [this] { layPineapple(); });
  }
}

void GamePlaySceneBananaPineApple::layBoard() {
  boardTool().replaceBy("mixing/buttons/0.png", kBoardAfterUse, kHomeZ);
  stageProgress.finish(bananaTool());
}

void GamePlaySceneBananaPineApple::layBanana() {
  playEffect("sounds/bananaPineApple/applying-every-thing.mp3", false);
  fruits[kBanana].whole->setOpacity(255);
  // The banana lies on the board for half a second before its button returns and the knife is
  // offered.
  after(kFollowUp, [this] {
    bananaTool().returnToSlot(kHomeZ, false);
    playEffect("sounds/bananaPineApple/speaking/cut-banana.mp3", false);
    stageProgress.finish(knifeTool());
  });
}

void GamePlaySceneBananaPineApple::layKnife() {
  stageProgress.cue();
  knife.layOnBoard(knifeTool(), kKnifeOnBoard, kKnifeZ);
}

void GamePlaySceneBananaPineApple::chop(int cut) {
  KnifeCut::chopFruit(cut, "sounds/bananaPineApple/knife-sound.mp3", knifeTool().sprite());
}

// The knife waits at the next cut's place; after the last it is done.
void GamePlaySceneBananaPineApple::cutDone(int cut) {
  // Has to return before the lookup below: kKnifeStops has places for cuts 1 and 2 only.
  if (cut == KnifeCut::kCuts) {
    knifeDone();
    return;
  }
  knifeTool().sprite()->setPosition(kKnifeStops[cut - 1]);
  stageProgress.cue();
}

void GamePlaySceneBananaPineApple::revealCut(int cut) {
  const Fruit& fruit = fruits[pass];
  // The first cut only swaps the picture of the whole fruit; the slices appear with the second and
  // third.
  if (cut == 1) changeTexture(fruit.whole, kCutPictures[pass]);
  if (cut == 2) fruit.firstSlice->setOpacity(255);
  if (cut == 3) fruit.secondSlice->setOpacity(255);
}

void GamePlaySceneBananaPineApple::knifeDone() {
  knifeTool().returnToSlot(kHomeZ, false);
  stageProgress.finish(bowlTool());
}

void GamePlaySceneBananaPineApple::gather() {
  bowlTool().returnToSlot(kHomeZ, false);
  const Fruit& fruit = fruits[pass];
  // The whole fruit also shrinks to 0.4 to fit the bowl, while the slices keep their size.
  fruit.whole->runAction(
      engine::Spawn::create({flyTurning(kIntoTheBowl), engine::ScaleTo::create(0.5, 0.4f)}));
  fruit.firstSlice->runAction(flyTurning(kIntoTheBowl));
  fruit.secondSlice->runAction(flyTurning(kBesideTheBowl));
  // Announces the pineapple, so it is left out on the second pass, when the cake comes next.
  if (pass == kBanana) playEffect("sounds/bananaPineApple/speaking/pineapple-cutting.mp3", false);
}

void GamePlaySceneBananaPineApple::clearTable() {
  const Fruit& fruit = fruits[pass];
  slideTo(bowl, {kOffLeft, kBowlPlace.y});
  // After the banana the cutting board stays for the pineapple, which becomes pickable here. After
  // the pineapple the board leaves to the right, taking twice as long as the pieces.
  if (pass == kBanana) {
    pineappleTool().mayBePicked = true;
    pineappleTool().pulse(0.3f);
    slideTo(fruit.firstSlice, {kOffLeft, 192});
    slideTo(fruit.secondSlice, {kOffLeft, 192});
    slideTo(fruit.whole, {kOffLeft, 166});
  } else {
    stageProgress.cue();
    slideTo(fruit.whole, {kOffLeft, 192});
    slideTo(fruit.firstSlice, {kOffLeft, 192});
    slideTo(fruit.secondSlice, {kOffLeft, 166});
    slideTo(cuttingBoard, {972, 178}, 1.0);
  }
}

// Only once both fruits are in: the cake comes in and the bowl swings back with strawberries.
void GamePlaySceneBananaPineApple::bringCake() {
  if (pass == kBanana) return;
  cake->setOpacity(255);
  cake->runAction(engine::EaseElasticInOut::create(engine::MoveTo::create(1.0, {420, 280})));
  // The bowl takes 3 s to swing back, but the first strawberries are offered at once; as children
  // of the bowl they ride in with it.
  bowl->runAction(engine::EaseElasticInOut::create(engine::MoveTo::create(3.0, kBowlPlace)));
  offerBowlPiece(0, 0.3f);
}

void GamePlaySceneBananaPineApple::layPineapple() {
  pineappleTool().returnToSlot(kHomeZ, false);
  // Set before the knife is offered, because revealCut, gather and clearTable read pass to find
  // their fruit.
  pass = kPineapple;
  stageProgress.finish(knifeTool());
}
