#include "engine/scene/GridNode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Waves3D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/RecordingView.h"

namespace engine {
namespace {

class GridNodeTest : public EngineFixture {
 protected:
  // A grid node holding one sprite, in a running scene.
  GridNode* gridWithSprite() {
    Image image;
    image.width = 20;
    image.height = 20;
    image.rgba.assign(1600, 255);
    sprite = Sprite::createWithTexture(Texture::createWithImage(std::move(image)));
    sprite->setPosition(100, 100);
    GridNode* grid = GridNode::create();
    grid->addChild(sprite.get());
    runScene()->addChild(grid);
    return grid;
  }

  RecordingView* useRecordingView(Size pixels) {
    RecordingView* view = RecordingView::create(pixels);
    SceneManager::instance().setView(view);
    SceneManager::instance().setDesignResolution({640, 960});
    return view;
  }

  RefPtr<Sprite> sprite;
};

TEST_F(GridNodeTest, WithoutAnEffectTheChildrenDrawAsUsual) {
  RecordingView* view = useRecordingView({320, 480});
  gridWithSprite();
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 1u);
  EXPECT_EQ(view->device.draws[0].target, 0u);
  EXPECT_EQ(view->device.draws[0].texture, sprite->texture()->deviceTexture(view->device));
}

TEST_F(GridNodeTest, TheChildrenGoToATargetThatTheGridDrawsOnTheScreen) {
  RecordingView* view = useRecordingView({320, 480});
  GridNode* grid = gridWithSprite();
  grid->runAction(Waves3D::create(1.0, {10, 8}, 2, 40));
  stepFrames(1);
  RecordingRenderDevice& device = view->device;
  // The sprite into the target, then the grid onto the screen.
  ASSERT_EQ(device.draws.size(), 2u);
  const auto& child = device.draws[0];
  const auto& cells = device.draws[1];
  EXPECT_NE(child.target, 0u);
  EXPECT_EQ(child.texture, sprite->texture()->deviceTexture(device));
  EXPECT_EQ(cells.target, 0u);
  EXPECT_EQ(cells.texture, child.target);
  // Only the cells around the sprite (x 90..110, y 90..110 on cells of 64 x 120), with one
  // more on each side where the grid goes on: columns 0..2, rows 0..1, and their vertices.
  EXPECT_EQ(cells.vertices.size(), 4u * 3u);
  EXPECT_EQ(cells.indices.size(), 3u * 2u * 2u * 3u);
  // The target is the size of those cells (3 x 32 by 2 x 60 pixels), cleared before the
  // sprite is drawn into it where it lies within them.
  EXPECT_EQ(device.targetSizes, (std::vector<Size>{{96, 120}}));
  EXPECT_EQ(device.clears, 2);
  EXPECT_FLOAT_EQ(child.vertices[0].x, 45);
  EXPECT_FLOAT_EQ(child.vertices[0].y, 435 - 360);

  // The corner at (0, 0) rises out of the plane, so perspective pushes it off the corner.
  stepFrames(1);
  const Vec3 corner = grid->vertex(0, 0);
  ASSERT_GT(std::abs(corner.z), 1);
  const DeviceVertex& drawn = device.draws.back().vertices[0];
  EXPECT_NE(drawn.x, 0);
  EXPECT_NE(drawn.y, 480);
  EXPECT_EQ(drawn.u, 0);
  EXPECT_EQ(drawn.v, 1);

  grid->removeGrid();
  device.draws.clear();
  stepFrames(1);
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(device.draws[0].target, 0u);
}

TEST_F(GridNodeTest, ChildrenThatDrawTheSameAgainAreShownFromACopyOfTheTarget) {
  RecordingView* view = useRecordingView({320, 480});
  RecordingRenderDevice& device = view->device;
  device.targetsReadable = true;
  GridNode* grid = gridWithSprite();
  grid->runAction(Waves3D::create(1.0, {10, 8}, 2, 40));
  stepFrames(1);
  const RenderDevice::TextureId target = device.draws[1].texture;
  const size_t uploads = device.uploaded.size();

  // The sprite drew the same again: the target is read once into a picture of its own, the
  // waves go on over that picture, and nothing is drawn into a target any more.
  device.draws.clear();
  stepFrames(3);
  EXPECT_EQ(device.targetsRead, 1);
  ASSERT_EQ(device.draws.size(), 3u);
  for (const auto& draw : device.draws) {
    EXPECT_EQ(draw.target, 0u);
    EXPECT_NE(draw.texture, target);
    EXPECT_EQ(draw.texture, device.draws[0].texture);
  }
  ASSERT_EQ(device.uploaded.size(), uploads + 1);
  EXPECT_EQ(device.uploaded.back().width, 96);
  EXPECT_EQ(device.uploaded.back().height, 120);
  EXPECT_NE(device.draws[0].vertices[0].x, device.draws[2].vertices[0].x);
  EXPECT_EQ(device.destroyed, (std::vector<RenderDevice::TextureId>{target}));

  // A child that changes is drawn into a target again, and read back once it holds still.
  sprite->setOpacity(128);
  device.draws.clear();
  stepFrames(1);
  ASSERT_EQ(device.draws.size(), 2u);
  EXPECT_NE(device.draws[0].target, 0u);
  EXPECT_EQ(device.draws[0].vertices[0].color.a, 128);
  EXPECT_EQ(device.draws[1].texture, device.draws[0].target);
  stepFrames(1);
  EXPECT_EQ(device.targetsRead, 2);
}

TEST_F(GridNodeTest, ATargetThatCannotBeReadIsDrawnFromButNotDrawnIntoAgain) {
  RecordingView* view = useRecordingView({320, 480});
  RecordingRenderDevice& device = view->device;
  GridNode* grid = gridWithSprite();
  grid->runAction(Waves3D::create(1.0, {10, 8}, 2, 40));
  stepFrames(3);
  // Frame one draws the sprite into the target; the next two only draw the grid from it.
  ASSERT_EQ(device.draws.size(), 4u);
  EXPECT_EQ(device.clears, 4);
  EXPECT_EQ(device.draws[2].texture, device.draws[0].target);
  EXPECT_EQ(device.draws[3].texture, device.draws[0].target);
}

TEST_F(GridNodeTest, AChildDrawingFromATargetIsDrawnAgainEveryFrame) {
  RecordingView* view = useRecordingView({320, 480});
  RecordingRenderDevice& device = view->device;
  GridNode* outer = gridWithSprite();
  sprite->removeFromParent();
  GridNode* inner = GridNode::create();
  inner->addChild(sprite.get());
  outer->addChild(inner);
  // Still grids, and targets that cannot be read back: the inner grid draws the same from
  // its target every frame, whose pixels could have changed for all the outer one knows.
  inner->setGridSize({10, 8});
  outer->setGridSize({10, 8});
  stepFrames(1);
  device.draws.clear();
  stepFrames(2);
  ASSERT_EQ(device.draws.size(), 4u);
  EXPECT_NE(device.draws[0].target, 0u);
  EXPECT_EQ(device.draws[1].texture, device.draws[0].target);
  EXPECT_EQ(device.draws[2].target, device.draws[0].target);
}

TEST_F(GridNodeTest, TheCellsDrawnFollowTheChildrenAndNoneWhenTheyDrawNothing) {
  RecordingView* view = useRecordingView({320, 480});
  GridNode* grid = gridWithSprite();
  grid->runAction(Waves3D::create(1.0, {10, 8}, 2, 40));
  stepFrames(2);
  RecordingRenderDevice& device = view->device;

  // Over the middle of the space: columns 3..6 and rows 2..5 around x 310..330, y 470..490.
  sprite->setPosition(320, 480);
  device.draws.clear();
  stepFrames(1);
  ASSERT_EQ(device.draws.size(), 2u);
  EXPECT_EQ(device.draws[1].indices.size(), 4u * 4u * 2u * 3u);
  ASSERT_EQ(device.draws[1].vertices.size(), 5u * 5u);
  // A target of those cells takes the place of the first; the grid's corner at (3, 2), the
  // first vertex drawn, shows the target's bottom-left pixel.
  EXPECT_EQ(device.targetSizes, (std::vector<Size>{{96, 120}, {128, 240}}));
  const DeviceVertex& corner = device.draws[1].vertices[0];
  EXPECT_FLOAT_EQ(corner.u, 0);
  EXPECT_FLOAT_EQ(corner.v, 1);

  sprite->setVisible(false);
  device.draws.clear();
  const int clears = device.clears;
  stepFrames(1);
  EXPECT_TRUE(device.draws.empty());
  EXPECT_EQ(device.clears, clears + 1);
}

TEST_F(GridNodeTest, WithoutADeviceTheWavesRunButNothingIsDrawn) {
  GridNode* grid = gridWithSprite();
  grid->runAction(Waves3D::create(1.0, {4, 4}, 1, 40));
  stepFrames(5);
  EXPECT_NE(grid->vertex(2, 2).z, 0);

  Renderer renderer;
  renderer.begin({640, 960}, {640, 960});
  grid->visit(renderer, Mat4::identity(), 255, Color3B::white());
  RecordingRenderDevice device;
  renderer.flush(device);
  EXPECT_TRUE(device.draws.empty());
}

}  // namespace
}  // namespace engine
