/*
 * Runs relative moves, turns and scalings on one node and checks that they combine. This works
 * only if each action applies its own change to the node's current state instead of writing a
 * value worked out from its start, which would wipe out what the others did.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using RelativeActionsTest = ActionTestFixture;

TEST_F(RelativeActionsTest, TwoMoveBysTogetherAddUp) {
  Node* node = addNode();
  node->setPosition(100, 100);
  node->runAction(MoveBy::create(0.4, {30, 0}));
  node->runAction(MoveBy::create(0.8, {0, -60}));
  stepFrames(6);
  // After 6 frames the first move is half done and the second a quarter: 100 + 15 and 100 - 15.
  EXPECT_NEAR(node->positionX(), 115, 1e-3f);
  EXPECT_NEAR(node->positionY(), 85, 1e-3f);
  stepFrames(18);
  EXPECT_NEAR(node->positionX(), 130, 1e-3f);
  EXPECT_NEAR(node->positionY(), 40, 1e-3f);
}

TEST_F(RelativeActionsTest, MoveByKeepsWhatElseMovesTheNode) {
  Node* node = addNode();
  node->runAction(MoveBy::create(0.4, {40, 0}));
  stepFrames(3);
  // Only y is overwritten. The move has no y part, so 500 must survive, and x still goes its full
  // 40.
  node->setPosition(node->positionX(), 500);  // a drag, say
  stepFrames(9);
  EXPECT_NEAR(node->positionX(), 40, 1e-3f);
  EXPECT_EQ(node->positionY(), 500);
}

TEST_F(RelativeActionsTest, RotateBysTogetherAddUpAboutEachAxis) {
  Node* node = addNode();
  node->setRotation(15);
  node->runAction(RotateBy::create(0.4, 90));
  node->runAction(RotateBy::create(0.2, Vec3{0, 180, 0}));
  stepFrames(12);
  EXPECT_NEAR(node->rotation(), 105, 1e-4f);
  EXPECT_NEAR(node->rotation3D().y, 180, 1e-4f);
}

TEST_F(RelativeActionsTest, DoorSwungOpenAndShutIsBackExactly) {
  Node* node = addNode();
  node->runAction(Sequence::create(
      {RotateBy::create(0.3, Vec3{0, 180, 0}), RotateBy::create(0.3, Vec3{0, -180, 0})}));
  stepFrames(9);
  // Exact comparison: rounding errors from the frames must not stay behind in the angle.
  EXPECT_EQ(node->rotation3D(), (Vec3{0, 180, 0}));
  stepFrames(9);
  EXPECT_EQ(node->rotation3D(), Vec3());
}

TEST_F(RelativeActionsTest, ScaleBysTogetherMultiply) {
  Node* node = addNode();
  node->setScale(1.5f);
  node->runAction(ScaleBy::create(0.4, 2));
  node->runAction(ScaleBy::create(0.2, 3, 0.5f));
  stepFrames(12);
  // Factors multiply in either order: 1.5 * 2 * 3 = 9 for x and 1.5 * 2 * 0.5 = 1.5 for y.
  EXPECT_NEAR(node->scaleX(), 9, 1e-4f);
  EXPECT_NEAR(node->scaleY(), 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
