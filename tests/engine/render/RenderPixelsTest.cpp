#include <gtest/gtest.h>

#include "engine/assets/TextureCache.h"
#include "engine/platform/OffscreenViewFixture.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

struct WindowSize {
  int width;
  int height;
  Size pixels() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  friend void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
  }
};

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kCyan{0, 255, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kOrange{255, 128, 0, 255};

// Draws a small tree through SceneManager::stepFrame into an offscreen window of each size
// and looks at pixels of known design points; under exact fit they are the same everywhere.
class RenderPixelsTest : public OffscreenViewFixture,
                         public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    OffscreenViewFixture::SetUp();
    view_ = openView(GetParam().pixels());
    ASSERT_NE(view_, nullptr);
    runScene();
  }

  Sprite* sprite(Color4B color, Size size, Vec2 position, Node* parent = nullptr) {
    return sprite(solidImage(static_cast<int>(size.width), static_cast<int>(size.height), color),
                  position, parent);
  }
  Sprite* sprite(Image image, Vec2 position, Node* parent) {
    const std::string key = "pixels-" + std::to_string(++images_);
    Sprite* s = Sprite::createWithTexture(TextureCache::instance().addImage(std::move(image), key));
    s->setAnchorPoint({0.5f, 0.5f});
    s->setPosition(position);
    (parent ? parent : SceneManager::instance().runningScene())->addChild(s);
    return s;
  }
  // The colour at a design point, as 0xRRGGBBAA.
  uint32_t at(float x, float y) const {
    const Vec2 pixel = view_->designToWindow({x, y});
    return frame_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  static uint32_t packed(Color4B c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
  }
  void draw() {
    frame_ = drawFrame();
    ASSERT_EQ(frame_.width, GetParam().width);
    ASSERT_EQ(frame_.height, GetParam().height);
  }

  DesktopView* view_ = nullptr;
  Image frame_;
  int images_ = 0;
};

TEST_P(RenderPixelsTest, TheTopOfAnImageIsDrawnAtTheTopAndTheBackgroundIsCleared) {
  Image image = solidImage(100, 100, kBlue);
  const Image top = solidImage(100, 50, kRed);
  std::copy(top.rgba.begin(), top.rgba.end(), image.rgba.begin());
  sprite(std::move(image), {120, 840}, nullptr);
  draw();
  EXPECT_TRUE(colourNear(at(120, 875), packed(kRed)));
  EXPECT_TRUE(colourNear(at(120, 805), packed(kBlue)));
  EXPECT_TRUE(colourNear(at(120, 700), 0x000000ffu));
  EXPECT_TRUE(colourNear(at(5, 5), 0x000000ffu));
}

// A decoded picture's edge against its clear pixels, stretched, fades into what lies under it
// without a dark line between.
TEST_P(RenderPixelsTest, AStretchedEdgeFadesWithoutADarkLine) {
  sprite(kWhite, {640, 960}, {320, 480});
  Image image = solidImage(2, 1, kWhite);
  image.rgba[4] = image.rgba[5] = image.rgba[6] = image.rgba[7] = 0;  // clear and black
  image.findTraits();
  sprite(std::move(image), {320, 480}, nullptr)->setScale(200, 400);
  draw();
  for (float x = 130; x <= 510; x += 5) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(colourNear(at(x, 480), packed(kWhite)));
  }
}

TEST_P(RenderPixelsTest, AParentsOpacityCascadesOntoItsChild) {
  Node* parent = Node::create();
  parent->setPosition(320, 840);
  parent->setOpacity(128);
  parent->setCascadeOpacityEnabled(true);
  SceneManager::instance().runningScene()->addChild(parent);
  sprite(kGreen, {100, 100}, {0, 0}, parent);
  draw();
  EXPECT_TRUE(colourNear(at(320, 840), 0x008000ffu));
  EXPECT_TRUE(colourNear(at(360, 880), 0x008000ffu));
}

TEST_P(RenderPixelsTest, APositiveRotationTurnsAChildClockwise) {
  Node* rotor = Node::create();
  rotor->setPosition(520, 840);
  rotor->setRotation(45);
  SceneManager::instance().runningScene()->addChild(rotor);
  sprite(kWhite, {160, 20}, {0, 0}, rotor);
  draw();
  EXPECT_TRUE(colourNear(at(520, 840), packed(kWhite)));
  EXPECT_TRUE(colourNear(at(560, 800), packed(kWhite)));
  EXPECT_TRUE(colourNear(at(480, 880), packed(kWhite)));
  EXPECT_TRUE(colourNear(at(560, 880), 0x000000ffu));
  EXPECT_TRUE(colourNear(at(590, 840), 0x000000ffu));
}

TEST_P(RenderPixelsTest, LocalZOrdersSiblingsAndGlobalZOverridesTheTree) {
  sprite(kBlue, {100, 100}, {140, 560})->setLocalZOrder(1);
  sprite(kYellow, {100, 100}, {180, 560});
  Sprite* magenta = sprite(kMagenta, {100, 100}, {460, 560});
  magenta->setLocalZOrder(-5);
  magenta->setGlobalZOrder(1);
  sprite(kCyan, {100, 100}, {500, 560})->setLocalZOrder(5);
  draw();
  EXPECT_TRUE(colourNear(at(160, 560), packed(kBlue)));
  EXPECT_TRUE(colourNear(at(100, 560), packed(kBlue)));
  EXPECT_TRUE(colourNear(at(220, 560), packed(kYellow)));
  EXPECT_TRUE(colourNear(at(480, 560), packed(kMagenta)));
  EXPECT_TRUE(colourNear(at(540, 560), packed(kCyan)));
}

TEST_P(RenderPixelsTest, AdditiveSpritesAddTheirLight) {
  sprite(kGreen, {80, 80}, {320, 560});
  sprite(kRed, {40, 40}, {320, 560})->setBlendMode(BlendMode::Additive);
  draw();
  EXPECT_TRUE(colourNear(at(320, 560), packed(kYellow)));
  EXPECT_TRUE(colourNear(at(290, 560), packed(kGreen)));
}

TEST_P(RenderPixelsTest, ATurnAboutTheVerticalAxisNarrowsTheSpriteInPerspective) {
  sprite(kOrange, {200, 100}, {320, 240})->setRotation3D({0, 60, 0});
  draw();
  // Unturned it would span 220..420; turned by 60 degrees about 100 either side of the centre.
  EXPECT_TRUE(colourNear(at(320, 240), packed(kOrange)));
  EXPECT_TRUE(colourNear(at(290, 240), packed(kOrange)));
  EXPECT_TRUE(colourNear(at(350, 240), packed(kOrange)));
  EXPECT_TRUE(colourNear(at(250, 240), 0x000000ffu));
  EXPECT_TRUE(colourNear(at(390, 240), 0x000000ffu));
  EXPECT_TRUE(colourNear(at(320, 300), 0x000000ffu));
}

// A grid whose child holds still is shown from a copy of its target, read back from the
// device: the screen is the same as when it was drawn from the target, the right way up, and
// its half-clear part is as light as it would be drawn directly.
TEST_P(RenderPixelsTest, AGridShowsTheSameFromACopyOfItsTarget) {
  GridNode* grid = GridNode::create();
  SceneManager::instance().runningScene()->addChild(grid);
  Image image = solidImage(100, 100, kBlue);
  const Image top = solidImage(100, 30, Color4B{255, 0, 0, 128});
  std::copy(top.rgba.begin(), top.rgba.end(), image.rgba.begin());
  sprite(std::move(image), {300, 500}, grid);
  grid->setGridSize({20, 20});
  for (int column = 0; column <= 20; ++column)
    for (int row = 0; row <= 20; ++row)
      grid->setVertex(column, row,
                      grid->originalVertex(column, row) + Vec3{column % 2 * 6.0f, 0, 0});
  draw();
  const Image fromTarget = frame_;
  stepFrames(1);
  draw();
  EXPECT_EQ(frame_.rgba, fromTarget.rgba);
  EXPECT_TRUE(colourNear(at(300, 540), 0x7f0000ffu, 4));
  EXPECT_TRUE(colourNear(at(300, 470), packed(kBlue)));
}

// What an opaque panel hides is cut out of the quads beneath it, without a seam or a hole:
// every pixel is what it is when the panel, faded a little, hides nothing.
TEST_P(RenderPixelsTest, WhatAnOpaquePanelHidesLeavesNoSeam) {
  Image gradient{4, 4, {}};
  for (int n = 0; n < 16; ++n)
    gradient.rgba.insert(gradient.rgba.end(), {static_cast<uint8_t>(n * 16),
                                               static_cast<uint8_t>(255 - n * 8), 90, 255});
  gradient.findTraits();
  sprite(std::move(gradient), {320, 480}, nullptr)->setScale(160, 240);
  sprite(kGreen, {60, 60}, {300, 470});
  Image panel = solidImage(40, 40, kOrange);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (x < 3 || y < 3 || x >= 37 || y >= 37)
        panel.rgba[static_cast<size_t>(y * 40 + x) * 4 + 3] = 60;
  panel.findTraits();
  Sprite* shown = sprite(std::move(panel), {320, 480}, nullptr);
  shown->setScale(3.3f);
  shown->setOpacity(254);
  draw();
  const Image seen = frame_;
  shown->setOpacity(255);
  draw();
  // The panel at 254 lets a 255th of what lies beneath show through.
  for (int y = 0; y < frame_.height; ++y)
    for (int x = 0; x < frame_.width; ++x)
      ASSERT_TRUE(colourNear(frame_.pixel(x, y), seen.pixel(x, y), 2)) << x << ", " << y;
  EXPECT_EQ(at(320, 480), packed(kOrange));
  EXPECT_EQ(at(320 - 50, 480 + 50), packed(kOrange));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RenderPixelsTest,
                         ::testing::Values(WindowSize{640, 960}, WindowSize{1080, 1920},
                                           WindowSize{320, 480}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace engine
