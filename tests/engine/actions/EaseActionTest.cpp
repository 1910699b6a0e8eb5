/*
 * Wraps timed actions in easing curves and follows the node's position, scale or opacity frame by
 * frame. An ease changes how far the inner action has got at a given moment but not how long it
 * lasts. Since bounces fall back and elastic curves overshoot, an inner sequence can be sent
 * backwards, and the end state still has to be exact.
 */
#include "engine/actions/EaseAction.h"

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "tests/engine/actions/ActionTestFixture.h"

namespace engine {
namespace {

using EaseActionTest = ActionTestFixture;

TEST_F(EaseActionTest, FeedsEasedProgressAndKeepsTheLength) {
  Node* node = addNode();
  node->runAction(EaseCubicActionOut::create(MoveTo::create(0.4, {100, 0})));
  // 3 of 12 frames are 0.25 of the way, and 1 - 0.75^3 = 0.578125.
  stepFrames(3);  // a quarter of the way: cubic out gives 0.578125
  EXPECT_NEAR(node->positionX(), 57.8125f, 1e-3f);
  stepFrames(8);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  stepFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->positionX(), 100);
}

TEST_F(EaseActionTest, OvershootingEaseEndsExactlyOnTheEndState) {
  Node* node = addNode();
  // Both actions run at once on different properties, and both take 12 frames.
  node->runAction(EaseElasticInOut::create(MoveTo::create(0.4, {33.3f, 0}), 0.45));
  node->runAction(EaseExponentialInOut::create(FadeOut::create(0.4)));
  stepFrames(12);
  // Compared without tolerance: the last step must land on the very float that was asked for, not
  // on a rounded interpolation.
  EXPECT_EQ(node->positionX(), 33.3f);
  EXPECT_EQ(node->opacity(), 0);
}

TEST_F(EaseActionTest, BounceOverThePulseFollowsTheEasedTimeAndEndsAtTheSecondScale) {
  // The pulse: wait, grow, wait, shrink; 0.2 s each.
  Node* node = addNode();
  node->setScale(0.8f);
  node->runAction(EaseBounceInOut::create(Sequence::create({
      DelayTime::create(0.2),
      ScaleTo::create(0.2, 1.3f),
      DelayTime::create(0.2),
      ScaleTo::create(0.2, 1.0f),
  })));
  // The scale a plain, uneased sequence would have at a given time. At 0.3 s, for example, it is
  // halfway through growing: 0.8 + 0.5 * 0.1 / 0.2 = 1.05. The shrink starts from the 1.3 the
  // first scaling reached.
  auto expectedScale = [](double time) {
    if (time < 0.2) return 0.8;
    if (time < 0.4) return 0.8 + 0.5 * (time - 0.2) / 0.2;
    if (time < 0.6) return 1.3;
    return 1.3 - 0.3 * (time - 0.6) / 0.2;
  };
  for (int frame = 1; frame < 24; ++frame) {
    stepFrames(1);
    // Turns the frame into eased time within the 0.8 s sequence. This time sometimes runs
    // backwards, and the node must then return to the scale of the earlier step.
    const double time = ease::bounceInOut(frame / 24.0) * 0.8;
    EXPECT_NEAR(node->scale(), expectedScale(time), 1e-4) << "frame " << frame;
  }
  stepFrames(1);
  EXPECT_EQ(node->scale(), 1.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(EaseActionTest, InstantUnderABounceFiresEachTimeTheProgressPassesIt) {
  Node* node = addNode();
  int early = 0, late = 0;
  // The sequence is 2 s, or 60 frames. The early call sits at 0.1 / 2 = 0.05 of the way, the late
  // one at the very end, which is reached once.
  node->runAction(EaseBounceInOut::create(Sequence::create({
      DelayTime::create(0.1),
      CallFunc::create([&] { ++early; }),
      DelayTime::create(1.9),
      CallFunc::create([&] { ++late; }),
  })));
  // The bounce rises past 0.05 of the way, falls back and rises again.
  int passes = 0;
  double last = 0;
  // Replays the curve at the same 60 points the action will be stepped at and counts upward
  // crossings, so the expected number follows from the curve itself.
  for (int frame = 1; frame <= 60; ++frame) {
    const double progress = ease::bounceInOut(frame / 60.0);
    if (last < 0.05 && progress >= 0.05) ++passes;
    last = progress;
  }
  // With a single crossing, the test could not show that the call fires again.
  ASSERT_GT(passes, 1);
  stepFrames(60);
  EXPECT_EQ(early, passes);
  EXPECT_EQ(late, 1);
}

TEST_F(EaseActionTest, ElasticPeriodThatIsNotPositiveIsLogged) {
  LogRecorder log;
  Node* node = addNode();
  // A period of 0 is accepted with a log line, and the move still ends on its target after 6
  // frames.
  node->runAction(EaseElasticOut::create(MoveTo::create(0.2, {10, 0}), 0));
  EXPECT_TRUE(log.contains("elastic ease period"));
  stepFrames(6);
  EXPECT_EQ(node->positionX(), 10);
}

}  // namespace
}  // namespace engine
