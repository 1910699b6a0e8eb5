/*
 * Runs Waves3D on a grid node and compares the displaced vertices with a wave formula worked out
 * separately here. The comparison starts from each vertex's original position and the action's
 * progress from 0 to 1. Further tests cover the layout of the grid, repetition, the amplitude rate
 * and a node that is no grid.
 */
#include "engine/actions/Waves3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class Waves3DTest : public EngineFixture {
 protected:
  // Time is progress through the action, not seconds. With 3 waves, amplitude 20 and progress
  // 0.25, the vertex at the origin gets sin(1.5 pi) * 20 = -20; x + y shifts the phase for the
  // others.
  static float expectedZ(Vec3 original, double time, int waves, float amplitude) {
    return static_cast<float>(
        std::sin(time * std::numbers::pi * waves * 2 + (original.x + original.y) * 0.01) *
        amplitude);
  }

  void expectWaves(GridNode* grid, double time, int waves, float amplitude) {
    const GridSize size = grid->gridSize();
    // A grid of n cells has n + 1 vertices along a side, so the bounds are inclusive. Steps of 3
    // and 2 take a sample of them.
    for (int row = 0; row <= size.rows; row += 3) {
      for (int column = 0; column <= size.columns; column += 2) {
        const Vec3 original = grid->originalVertex(column, row);
        const Vec3 now = grid->vertex(column, row);
        EXPECT_EQ(now.x, original.x);
        EXPECT_EQ(now.y, original.y);
        EXPECT_NEAR(now.z, expectedZ(original, time, waves, amplitude), 1e-3f)
            << "vertex " << column << "," << row << " at " << time;
      }
    }
  }
};

TEST_F(Waves3DTest, LaysTheGridOverTheDesignSpace) {
  GridNode* grid = GridNode::create();
  runScene()->addChild(grid);
  grid->runAction(Waves3D::create(1, {8, 6}, 1, 10));
  // The grid must be there as soon as the action is added, before any frame. Sizes are columns
  // first: 8 by 6 cells over 640 by 960 make cells of 80 by 160.
  EXPECT_EQ(grid->gridSize(), (GridSize{8, 6}));
  EXPECT_EQ(grid->originalVertex(0, 0), (Vec3{0, 0, 0}));
  EXPECT_EQ(grid->originalVertex(2, 3), (Vec3{160, 480, 0}));
  EXPECT_EQ(grid->originalVertex(8, 6), (Vec3{640, 960, 0}));
}

TEST_F(Waves3DTest, DisplacesEveryVertexByTheWaveFormulaAndKeepsTheLastState) {
  GridNode* grid = GridNode::create();
  runScene()->addChild(grid);
  grid->runAction(Waves3D::create(2.0, {10, 12}, 3, 20));
  stepFrames(15);
  // 15 frames are 0.5 s of 2 s, hence progress 0.25.
  expectWaves(grid, 0.25, 3, 20);
  stepFrames(20);
  expectWaves(grid, 35.0 / 60, 3, 20);
  stepFrames(25);
  EXPECT_EQ(grid->numberOfRunningActions(), 0u);
  expectWaves(grid, 1, 3, 20);
  stepFrames(10);
  // After the end the vertices stay displaced; the grid is not flattened or removed.
  expectWaves(grid, 1, 3, 20);
  EXPECT_TRUE(grid->hasGrid());
}

TEST_F(Waves3DTest, RepeatedForeverEachPassRunsTheWavesAgain) {
  GridNode* grid = GridNode::create();
  runScene()->addChild(grid);
  grid->runAction(RepeatForever::create(Waves3D::create(1.0, {6, 6}, 1, 25)));
  // With passes of 30 frames, frame 45 is halfway through the second and frame 75 halfway through
  // the third, so both show the same waves.
  stepFrames(45);
  expectWaves(grid, 0.5, 1, 25);
  stepFrames(30);
  expectWaves(grid, 0.5, 1, 25);
}

TEST_F(Waves3DTest, TheAmplitudeRateScalesTheWaves) {
  GridNode* grid = GridNode::create();
  runScene()->addChild(grid);
  Waves3D* waves = Waves3D::create(1.0, {5, 5}, 2, 30);
  waves->setAmplitudeRate(0.5f);
  grid->runAction(waves);
  stepFrames(10);
  // The rate halves the amplitude of 30 to 15.
  expectWaves(grid, 1.0 / 3, 2, 15);
}

TEST_F(Waves3DTest, OnANodeThatIsNoGridItLogsAndFinishes) {
  LogRecorder log;
  Node* node = Node::create();
  runScene()->addChild(node);
  node->runAction(Waves3D::create(0.5, {4, 4}, 1, 5));
  stepFrames(15);
  EXPECT_TRUE(log.contains("Waves3D runs on a grid node only"));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
