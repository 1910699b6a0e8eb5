#include <gtest/gtest.h>

#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"
#include "support/RecordingView.h"

namespace engine {
namespace {

class DrawOrderTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    view = RecordingView::create({320, 480});
    SceneManager::instance().setView(view.get());
    SceneManager::instance().setDesignResolution({640, 960});
  }

  // Each sprite gets its own texture, so every draw call names one sprite.
  Sprite* sprite(const std::string& name) {
    Image image;
    image.width = 10;
    image.height = 10;
    image.rgba.assign(400, 255);
    Sprite* s = Sprite::createWithTexture(TextureCache::instance().addImage(image, name));
    s->setName(name);
    return s;
  }

  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    stepFrames(1);
    for (const auto& draw : view->device.draws) names.push_back(nameOf(draw.texture));
    view->device.draws.clear();
    return names;
  }

  std::string nameOf(RenderDevice::TextureId id) {
    for (const auto& [name, textureId] : ids)
      if (textureId == id) return name;
    return "?";
  }

  void remember(const std::vector<Sprite*>& sprites) {
    for (Sprite* s : sprites) ids.push_back({s->name(), s->texture()->deviceTexture(view->device)});
  }

  RefPtr<RecordingView> view;
  std::vector<std::pair<std::string, RenderDevice::TextureId>> ids;
};

TEST_F(DrawOrderTest, GlobalZThenLocalZThenArrival) {
  Scene* scene = runScene();
  Sprite* parent = sprite("parent");
  Sprite* below = sprite("below");
  Sprite* first = sprite("first");
  Sprite* second = sprite("second");
  Sprite* onTop = sprite("onTop");
  scene->addChild(parent);
  parent->addChild(second, 1);
  parent->addChild(below, -1);
  parent->addChild(first, 0);
  scene->addChild(onTop);
  onTop->setGlobalZOrder(-1);  // drawn first despite arriving last
  remember({parent, below, first, second, onTop});
  EXPECT_EQ(drawnNames(),
            (std::vector<std::string>{"onTop", "below", "parent", "first", "second"}));

  onTop->setGlobalZOrder(5);
  first->setLocalZOrder(2);
  EXPECT_EQ(drawnNames(),
            (std::vector<std::string>{"below", "parent", "second", "first", "onTop"}));
}

TEST_F(DrawOrderTest, ExactFitMapsDesignSpaceOntoThePixels) {
  Scene* scene = runScene();
  Sprite* s = sprite("s");
  s->setAnchorPoint({0, 0});
  s->setPosition(320, 480);
  s->setScale(32, 48);  // 320 x 480 points: the upper-right quarter of the design space
  scene->addChild(s);
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 1u);
  const auto& v = view->device.draws[0].vertices;
  // Window pixels (320 x 480, origin top left): the quarter is x 160..320, y 0..240.
  EXPECT_FLOAT_EQ(v[0].x, 160);
  EXPECT_FLOAT_EQ(v[0].y, 240);
  EXPECT_FLOAT_EQ(v[3].x, 320);
  EXPECT_FLOAT_EQ(v[3].y, 0);
}

TEST_F(DrawOrderTest, NeighboursSharingATextureGoOutInOneCall) {
  Scene* scene = runScene();
  Sprite* a = sprite("shared");
  for (int i = 0; i < 5; ++i) scene->addChild(Sprite::createWithTexture(a->texture()));
  stepFrames(1);
  ASSERT_EQ(view->device.draws.size(), 1u);
  EXPECT_EQ(view->device.draws[0].indices.size(), 30u);
}

TEST_F(DrawOrderTest, InvisibleNodesHideTheirChildrenAndMissingImagesDrawNothing) {
  Scene* scene = runScene();
  Sprite* parent = sprite("parent");
  parent->addChild(sprite("child"));
  parent->setVisible(false);
  scene->addChild(parent);
  scene->addChild(Sprite::create("no/such/image.png"));
  stepFrames(1);
  EXPECT_TRUE(view->device.draws.empty());
}

}  // namespace
}  // namespace engine
