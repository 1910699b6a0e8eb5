/*
 * Checks the layer factory with two small layers, one whose init fails and one that keeps the
 * inherited init. A failure must come back as null from both create and createScene, while a
 * success gives a named scene with a single layer.
 */
#include "app/LayerFactory.h"

#include <gtest/gtest.h>

#include "app/loadAd.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/game/support/GameHarness.h"

namespace {

// A scene whose creation fails, as one does when it cannot build itself.
class FailingLayer : public loadAd {
 public:
  bool init() override { return false; }

 private:
  // The constructor is private, so the factory needs this friendship to build the layer.
  friend LayerFactory<FailingLayer>;
  FailingLayer() = default;
};

class PlainLayer : public loadAd {
 private:
  friend LayerFactory<PlainLayer>;
  PlainLayer() = default;
};

using LayerFactoryTest = GameHarness;

TEST_F(LayerFactoryTest, AFailedCreationGivesNothing) {
  EXPECT_EQ(LayerFactory<FailingLayer>::create(), nullptr);
  EXPECT_EQ(LayerFactory<FailingLayer>::createScene("FailingLayer"), nullptr);
  EXPECT_TRUE(log.contains("cannot create FailingLayer"));
}

TEST_F(LayerFactoryTest, ASceneHoldsOneLayerAndLivesWhileSomethingHoldsIt) {
  engine::Scene* scene = LayerFactory<PlainLayer>::createScene("PlainLayer");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "PlainLayer");
  ASSERT_EQ(scene->childrenCount(), 1u);
  // The weak handle watches the layer without keeping it alive. Nothing here retains the scene, so
  // draining the pool frees it together with its child.
  engine::WeakHandle<engine::Node> layer(scene->children().front());
  EXPECT_NE(dynamic_cast<PlainLayer*>(layer.get()), nullptr);
  engine::AutoreleasePool::instance().drain();
  EXPECT_TRUE(layer.expired());
}

}  // namespace
