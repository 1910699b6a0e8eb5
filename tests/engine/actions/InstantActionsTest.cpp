/*
 * Runs each instant action on a node for one frame and checks that its effect is there and the
 * node has no action left. The table rows supply a starting state, an action and a check to one
 * parameterized test body. The tests after it cover what the table cannot show: when a callback
 * fires, and that a sequence goes on after its node has left the scene.
 */
#include "engine/actions/InstantActions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

// The action is built by a function so that each test makes its own while its fixture is alive,
// not when the table is initialized.
struct InstantCase {
  const char* name;
  std::function<void(Node*)> prepare;
  std::function<Action*()> make;
  std::function<void(const Node*)> expectDone;
};

class InstantActionsTest : public ActionTestFixture,
                           public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantActionsTest, WorksInTheFirstStepAndIsDone) {
  const InstantCase& c = GetParam();
  Node* node = addNode();
  RefPtr<Node> keep = node;  // RemoveSelf drops the scene's reference
  // Starts from a state that differs from the expected one, so an action that did nothing would
  // fail.
  c.prepare(node);
  node->runAction(c.make());
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  c.expectDone(node);
}

const InstantCase kInstants[] = {
    {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
     [](const Node* n) { EXPECT_TRUE(n->isVisible()); }},
    {"Hide", [](Node* n) { n->setVisible(true); }, [] { return Hide::create(); },
     [](const Node* n) { EXPECT_FALSE(n->isVisible()); }},
    {"ToggleVisibility", [](Node* n) { n->setVisible(true); },
     [] { return ToggleVisibility::create(); },
     [](const Node* n) { EXPECT_FALSE(n->isVisible()); }},
    {"Place", [](Node* n) { n->setPosition(1, 1); },
     [] {
       return Place::create({-4, 7.5f});
     },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(-4, 7.5f)); }},
    {"RemoveSelf", [](Node*) {}, [] { return RemoveSelf::create(); },
     [](const Node* n) { EXPECT_EQ(n->parent(), nullptr); }},
};

INSTANTIATE_TEST_SUITE_P(Instants, InstantActionsTest, ::testing::ValuesIn(kInstants),
                         [](const auto& test) { return std::string(test.param.name); });

using CallFuncTest = ActionTestFixture;

TEST_F(CallFuncTest, CallsOnceInItsFirstStep) {
  Node* node = addNode();
  int calls = 0;
  node->runAction(CallFunc::create([&] { ++calls; }));
  // Queuing the action must not call back yet; the first step does.
  EXPECT_EQ(calls, 0);
  stepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(CallFuncTest, RemoveSelfWithoutCleanupLetsTheSequenceFinish) {
  Node* node = addNode();
  RefPtr<Node> keep = node;
  int calls = 0;
  node->runAction(
      Sequence::create({RemoveSelf::create(false), CallFunc::create([&] { ++calls; })}));
  stepFrames(1);
  EXPECT_EQ(node->parent(), nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
