/*
 * Plays one step scene through simulated touches, then reads the outcome from the stored keys and
 * the log. openStep has to run first, since it sets the scene pointer that the drag, list and item
 * helpers use without a null check. Those helpers look up where a node is at that moment, convert
 * it to a world point and pass that to the gestures of GameHarness.
 */
#include "tests/game/steps/StepSceneHarness.h"

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

StepScene* StepSceneHarness::openStep(const std::string& className) {
  launch(className);
  stepFrames(1);
  scene = layerAs<StepScene>();
  return scene;
}

engine::Vec2 StepSceneHarness::centreOf(engine::Node* node) {
  // The box is in the parent's coordinates, so the parent does the conversion and the node must
  // have one.
  const engine::Rect box = node->boundingBox();
  return node->parent()->convertToWorldSpace({box.midX(), box.midY()});
}

bool StepSceneHarness::shows(engine::Sprite* sprite, const std::string& image) {
  return sprite->texture() == engine::TextureCache::instance().addImage(image);
}

void StepSceneHarness::dragTool(int tool, engine::Vec2 to, bool lift, double seconds) {
  const engine::Vec2 from = centreOf(scene->toolSlots.at(tool).sprite());
  drag(from.x, from.y, to.x, to.y, seconds, lift);
}

void StepSceneHarness::finishStage(int tool, engine::Vec2 target, double stageSeconds) {
  dragTool(tool, target);
  stepSeconds(stageSeconds);
}

void StepSceneHarness::openList(int tag) {
  const engine::Vec2 button = centreOf(scene->toolbar.listButton(tag));
  tap(button.x, button.y);
  stepSeconds(0.6);
}

void StepSceneHarness::chooseItem(int position) {
  engine::Sprite* board = scene->board.itemBoard;
  // A failed assertion returns from this helper only; the calling test carries on.
  ASSERT_NE(board, nullptr) << "no board is open";
  const engine::Size size = board->contentSize();
  // Heights count up from the board's bottom edge: position 0 lies one spacing below the top,
  // position 2 three spacings.
  const engine::Vec2 item = board->convertToWorldSpace(
      {size.width / 2, size.height - ItemBoard::kItemSpacing * static_cast<float>(position + 1)});
  tap(item.x, item.y);
}

int StepSceneHarness::storedCap() const {
  return StoredKeys::kCap.read();
}

int StepSceneHarness::storedApron() const {
  return StoredKeys::kUpper.read();
}

int StepSceneHarness::coinTotal() const {
  return StoredKeys::kTotalCoins.read();
}

int StepSceneHarness::logCount(const std::string& text) const {
  int count = 0;
  for (const engine::LogLine& line : log.lines()) count += line.text == text ? 1 : 0;
  return count;
}
