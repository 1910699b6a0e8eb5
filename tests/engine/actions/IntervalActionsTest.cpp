/*
 * Runs each timed action at 30 frames a second and checks its state halfway, one frame before the
 * end and at the end. A parameterized test reads its steps from a table; halfway values are
 * compared with a tolerance, except for the whole-number colours and opacities and the delay's
 * unmoved position, while end values must match exactly. Two further tests cover a length of zero
 * and a length that is not a whole number of frames once rounded to float.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

// The frame count must be even and agree with the duration given in make: 12 frames go with 0.4 s,
// since 0.4 * 30 = 12. An odd count would lose a frame in the integer halving and the action would
// still be running at the last check.
struct IntervalCase {
  const char* name;
  int frames;  // at 30 a second
  std::function<void(Node*)> prepare;
  std::function<Action*()> make;
  std::function<void(const Node*)> expectHalfway;
  std::function<void(const Node*)> expectEnd;
};

class IntervalActionsTest : public ActionTestFixture,
                            public ::testing::WithParamInterface<IntervalCase> {};

// For 12 frames the steps are 6, 5 and 1. The count of running actions is checked on both sides of
// the last step, so an action that ends a frame early fails as surely as one that ends a frame
// late.
TEST_P(IntervalActionsTest, RunsToItsLastFrameAndEndsExactlyAtItsEndState) {
  const IntervalCase& c = GetParam();
  Node* node = addNode();
  c.prepare(node);
  node->runAction(c.make());
  stepFrames(c.frames / 2);
  c.expectHalfway(node);
  stepFrames(c.frames / 2 - 1);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  c.expectEnd(node);
}

// Meant for points on the way, where interpolation rounds. End positions are compared with
// EXPECT_EQ instead, because the action has to land on its target.
void expectPosition(const Node* node, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(node->positionX(), expected.x, tolerance);
  EXPECT_NEAR(node->positionY(), expected.y, tolerance);
}

const IntervalCase kCases[] = {
    {"MoveTo", 12, [](Node* n) { n->setPosition(10, 20); },
     [] {
       return MoveTo::create(0.4, {100.3f, -20.7f});
     },
     [](const Node* n) {
       // The midpoint of both axes: (10 + 100.3) / 2 = 55.15 and (20 - 20.7) / 2 = -0.35.
       expectPosition(n, {55.15f, -0.35f});
     },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(100.3f, -20.7f)); }},
    {"MoveBy", 24, [](Node* n) { n->setPosition(0.3f, 0.4f); },
     [] {
       return MoveBy::create(0.8, {0.1f, 0.2f});
     },
     [](const Node* n) {
       // Half the offset is added to the start: 0.3 + 0.05 and 0.4 + 0.1. The values are small, so
       // the tolerance is tighter than the default.
       expectPosition(n, {0.35f, 0.5f}, 1e-6f);
     },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(0.3f, 0.4f) + Vec2(0.1f, 0.2f)); }},
    {"BezierTo", 12, [](Node* n) { n->setPosition(0, 0); },
     [] {
       return BezierTo::create(0.4, {{0, 80}, {40, 80}, {50.5f, 0.3f}});
     },
     // (p0 + 3 p1 + 3 p2 + p3) / 8
     [](const Node* n) {
       // With p0 at the origin, x is (3 * 0 + 3 * 40 + 50.5) / 8 = 21.3125 and y is (240 + 240 +
       // 0.3) / 8 = 60.0375.
       expectPosition(n, {(120 + 50.5f) / 8, (480 + 0.3f) / 8});
     },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(50.5f, 0.3f)); }},
    {"BezierBy", 12, [](Node* n) { n->setPosition(5, 5); },
     [] {
       return BezierBy::create(0.4, {{0, 80}, {40, 80}, {50, 0}});
     },
     [](const Node* n) {
       // The control points are offsets from the start at (5, 5), so the curve's own midpoint
       // (21.25, 60) is shifted to (26.25, 65).
       expectPosition(n, {5 + 170.0f / 8, 5 + 480.0f / 8});
     },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(55, 5)); }},
    {"ScaleToUniform", 36, [](Node* n) { n->setScale(1); },
     [] { return ScaleTo::create(1.2, 2.3f); },
     [](const Node* n) {
       EXPECT_NEAR(n->scaleX(), 1.65f, 1e-5f);
       EXPECT_NEAR(n->scaleY(), 1.65f, 1e-5f);
     },
     [](const Node* n) {
       EXPECT_EQ(n->scaleX(), 2.3f);
       EXPECT_EQ(n->scaleY(), 2.3f);
     }},
    {"ScaleToPerAxis", 6, [](Node* n) { n->setScale(1, 2); },
     [] { return ScaleTo::create(0.2, 0.5f, 3.1f); },
     [](const Node* n) {
       // Each axis runs from its own start: x from 1 down to 0.5, y from 2 up to 3.1.
       EXPECT_NEAR(n->scaleX(), 0.75f, 1e-5f);
       EXPECT_NEAR(n->scaleY(), 2.55f, 1e-5f);
     },
     [](const Node* n) {
       EXPECT_EQ(n->scaleX(), 0.5f);
       EXPECT_EQ(n->scaleY(), 3.1f);
     }},
    {"ScaleBy", 12, [](Node* n) { n->setScale(2, 4); },
     [] { return ScaleBy::create(0.4, 1.5f, 0.5f); },
     [](const Node* n) {
       // The factors multiply the starting scale, giving the ends 2 * 1.5 = 3 and 4 * 0.5 = 2;
       // halfway lies midway between start and end, at 2.5 and 3.
       EXPECT_NEAR(n->scaleX(), 2.5f, 1e-5f);
       EXPECT_NEAR(n->scaleY(), 3.0f, 1e-5f);
     },
     [](const Node* n) {
       EXPECT_EQ(n->scaleX(), 3.0f);
       EXPECT_EQ(n->scaleY(), 2.0f);
     }},
    {"RotateBy", 12, [](Node* n) { n->setRotation(10); },
     [] { return RotateBy::create(0.4, 33.3f); },
     [](const Node* n) { EXPECT_NEAR(n->rotation(), 26.65f, 1e-4f); },
     [](const Node* n) { EXPECT_EQ(n->rotation(), 10 + 33.3f); }},
    {"RotateByAboutTheVerticalAxis", 24, [](Node* n) { n->setRotation(5); },
     [] {
       return RotateBy::create(0.8, Vec3{0, -180, 0});
     },
     [](const Node* n) { EXPECT_NEAR(n->rotation3D().y, -90, 1e-4f); },
     [](const Node* n) {
       // The 5 set through setRotation is the z component, and a turn about y must leave it alone.
       EXPECT_EQ(n->rotation3D(), (Vec3{0, -180, 5}));
     }},
    {"RotateToTheShorterWay", 12, [](Node* n) { n->setRotation(350); },
     [] { return RotateTo::create(0.4, 90); },
     [](const Node* n) { EXPECT_NEAR(n->rotation(), 400, 1e-4f); },
     [](const Node* n) { EXPECT_EQ(n->rotation(), 90); }},
    {"RotateTo3D", 12,
     [](Node* n) {
       // From 170 the shorter way to -170 is 20 degrees upwards, so y passes 180 halfway. Plain
       // interpolation between the two numbers would pass 0.
       n->setRotation3D({0, 170, 30});
     },
     [] {
       return RotateTo::create(0.4, Vec3{40, -170, 30});
     },
     [](const Node* n) { EXPECT_NEAR(n->rotation3D().y, 180, 1e-4f); },
     [](const Node* n) {
       // The end is the angle as it was given, -170, and not the equivalent 190 that the turn
       // arrives at.
       EXPECT_EQ(n->rotation3D(), (Vec3{40, -170, 30}));
     }},
    {"FadeOut", 12, [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(0.4); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 100); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 0); }},
    {"FadeIn", 12, [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(0.4); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 155); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 255); }},
    {"FadeTo", 6, [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(0.2, 100); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 50); },
     [](const Node* n) { EXPECT_EQ(n->opacity(), 100); }},
    {"TintTo", 12, [](Node* n) { n->setColor(Color3B::white()); },
     [] { return TintTo::create(0.4, 15, 205, 55); },
     [](const Node* n) {
       // Each channel goes half the way from 255: to 15 gives 135, to 205 gives 230 and to 55
       // gives 155.
       EXPECT_EQ(n->color(), (Color3B{135, 230, 155}));
     },
     [](const Node* n) {
       EXPECT_EQ(n->color(), (Color3B{15, 205, 55}));
     }},
    {"DelayTime", 12, [](Node* n) { n->setPosition(1, 2); }, [] { return DelayTime::create(0.4); },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(1, 2)); },
     [](const Node* n) { EXPECT_EQ(n->position(), Vec2(1, 2)); }},
};

INSTANTIATE_TEST_SUITE_P(Actions, IntervalActionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

using ActionTimingTest = ActionTestFixture;

// With no length there is no fraction of time to work out, so the first step has to go straight to
// the end state.
TEST_F(ActionTimingTest, ZeroLengthIsDoneInItsFirstStepAtItsEndState) {
  Node* node = addNode();
  node->runAction(MoveTo::create(0, {7, 8}));
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->position(), Vec2(7, 8));
}

TEST_F(ActionTimingTest, FloatDurationsEndOnTheirFrame) {
  // 0.4f is a little more than 0.4, and twelve frames a little less.
  Node* node = addNode();
  // Comparing elapsed time with the duration without any allowance would make this fade last
  // thirteen frames.
  node->runAction(FadeOut::create(0.4f));
  stepFrames(11);
  // One twelfth of the fade is still to go here.
  EXPECT_NE(node->opacity(), 0);
  stepFrames(1);
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
