/*
 * Checks the scene node's geometry, child lookup and ordering, inherited colour and opacity, and
 * scheduled callbacks. The geometry tests work on loose nodes and compare against hand-computed
 * boxes and points, while the callback tests attach a node to the running scene and step frames.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using NodeTest = EngineFixture;

// Rotation goes through sine and cosine, so results are compared within a small tolerance instead
// of exactly.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3f);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3f);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  Node* node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 300);
  // The anchor sits at the position, so the corner is 200 - 0.5 * 100 = 150 and 300 - 0.5 * 50 =
  // 275.
  expectNear(node->boundingBox(), Rect(150, 275, 100, 50));

  node->setScale(2, 0.5f);
  // The scaled size is 200 x 25, still centred on (200, 300): 200 - 100 = 100 and 300 - 12.5 =
  // 287.5.
  expectNear(node->boundingBox(), Rect(100, 287.5f, 200, 25));

  node->setScale(1);
  node->setRotation(90);  // clockwise: the long side now stands upright
  // Width and height swap to 50 x 100, giving 200 - 25 = 175 and 300 - 50 = 250.
  expectNear(node->boundingBox(), Rect(175, 250, 50, 100));
}

TEST_F(NodeTest, WorldConversionsComposeThroughTheTree) {
  Node* parent = Node::create();
  parent->setContentSize({200, 200});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition(320, 480);
  parent->setRotation(90);
  parent->setScale(2, 1);
  Node* child = Node::create();
  child->setPosition(150, 100);
  parent->addChild(child);

  // Child at (150,100) in parent space: 50 right of the parent's centre, at its height.
  // Scale x by 2 -> 100 right; a clockwise quarter turn puts it 100 below the centre.
  expectNear(child->convertToWorldSpace({0, 0}), {320, 380});
  expectNear(child->convertToNodeSpace({320, 380}), {0, 0});
  // Going to world space and back cancels the parent's rotation and scale, leaving the child's
  // offset: 150 + 10 = 160.
  expectNear(parent->convertToNodeSpace(child->convertToWorldSpace({10, 0})), {160, 100});
}

TEST_F(NodeTest, IgnoringTheAnchorKeepsTheCornerAtThePosition) {
  Node* layer = Node::create();
  layer->setContentSize({640, 960});
  layer->setIgnoreAnchorPointForPosition(true);
  layer->setAnchorPoint({0.5f, 0.5f});
  // The anchor of 0.5 would otherwise move the corner to (-320, -480).
  expectNear(layer->boundingBox(), Rect(0, 0, 640, 960));
  // The anchor still serves as the pivot: the centre stays at (320, 480), and half the size puts
  // the corner at 320 - 160 = 160 and 480 - 240 = 240.
  layer->setScale(0.5f);
  // Scaled about the centre of the content.
  expectNear(layer->boundingBox(), Rect(160, 240, 320, 480));
}

TEST_F(NodeTest, ChildrenByTagAndNameAreDirectChildrenOnly) {
  Node* root = Node::create();
  Node* bone = Node::create();
  bone->setName("headBone");
  bone->setTag(17);
  Node* grandChild = Node::create();
  grandChild->setName("lenz_8");
  root->addChild(bone);
  bone->addChild(grandChild);
  EXPECT_EQ(root->childByName("headBone"), bone);
  EXPECT_EQ(root->childByTag(17), bone);
  // The grandchild is reachable from its own parent, not from two levels up.
  EXPECT_EQ(root->childByName("lenz_8"), nullptr);
  EXPECT_EQ(bone->childByName("lenz_8"), grandChild);
}

TEST_F(NodeTest, ChildrenSortByLocalZThenArrival) {
  Node* root = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  root->addChild(a, 1);
  root->addChild(b, -1);
  root->addChild(c, 1);
  root->sortAllChildren();
  // b has the lowest order; a and c tie at 1, so the one added first comes first.
  EXPECT_EQ(root->children(), (std::vector<Node*>{b, a, c}));
  a->setLocalZOrder(1);  // a re-order counts as a new arrival
  root->sortAllChildren();
  EXPECT_EQ(root->children(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTest, OpacityAndTintReachChildrenOnlyWhenCascading) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor({255, 0, 0});
  Renderer renderer;
  renderer.begin({640, 960}, {640, 960});
  // The displayed values are read after a visit, which passes them down the tree; the second half
  // of the test has to visit again for the same reason.
  parent->visit(renderer, Mat4::identity(), 255, Color3B::white());
  EXPECT_EQ(child->displayedOpacity(), 255);
  EXPECT_EQ(child->displayedColor(), Color3B::white());

  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  child->setOpacity(128);
  parent->visit(renderer, Mat4::identity(), 255, Color3B::white());
  // The two opacities multiply: 128 * 128 / 255 is about 64.
  EXPECT_EQ(child->displayedOpacity(), 64);
  EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 0}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndCallbacks) {
  Node* parent = Node::create();
  runScene()->addChild(parent);
  int fired = 0;
  // An interval of 0 runs the callback on each frame, so two frames give two calls.
  parent->schedule([&fired](float) { ++fired; }, 0, "tick");
  stepFrames(2);
  EXPECT_EQ(fired, 2);
  // The scene may have held the last reference, so the node is not touched after this.
  parent->removeFromParent();
  stepFrames(2);
  EXPECT_EQ(fired, 2);
}

TEST_F(NodeTest, PausedNodeStopsItsCallbacksUntilResumed) {
  Node* node = Node::create();
  runScene()->addChild(node);
  int fired = 0;
  node->schedule([&fired](float) { ++fired; }, 0, "tick");
  node->pause();
  stepFrames(3);
  EXPECT_EQ(fired, 0);
  node->resume();
  stepFrames(3);
  // Three and not six: frames that passed during the pause are not made up.
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace engine
