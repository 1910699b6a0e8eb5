/*
 * Dresses a CookFigure from the stored cap and apron numbers and checks the resulting sprites.
 * Each case writes both keys, adds the cook to a freshly shown scene and then calls
 * dressFromStoredChoices, so the keys must be written before dressing. A number above zero names a
 * picture, and zero leaves the slot without a texture.
 */
#include "steps/CookFigure.h"

#include <gtest/gtest.h>

#include <string>

#include "common/StoredKeys.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/support/GameHarness.h"

namespace {

// One pair of stored choices; 0 stands for wearing none.
struct Dress {
  int cap;
  int apron;
};

// The cook as every later step shows it, dressed from what the first step stored.
class CookFigureTest : public GameHarness, public ::testing::WithParamInterface<Dress> {
 protected:
  CookFigure& addCook() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    showScene(scene);
    cook.addTo(layer, 1);
    return cook;
  }
  static bool shows(engine::Sprite* sprite, const std::string& image) {
    // Compares texture pointers, which relies on the cache handing back the same texture for the
    // same path.
    return sprite->texture() == engine::TextureCache::instance().addImage(image);
  }

  CookFigure cook;
};

TEST_P(CookFigureTest, WearsTheStoredCapAndApronAndNothingForNone) {
  const Dress dress = GetParam();
  StoredKeys::kCap.write(dress.cap);
  StoredKeys::kUpper.write(dress.apron);
  addCook().dressFromStoredChoices();
  // The slots are expected to exist even when nothing is worn, and the assertion guards the
  // dereferences below.
  ASSERT_TRUE(cook.cookFigure && cook.capSlot && cook.apronSlot && cook.eyeLens.lens());
  EXPECT_EQ(cook.cookFigure->position(), CookFigure::kPosition);
  EXPECT_EQ(cook.cookFigure->localZOrder(), 1);
  if (dress.cap > 0) {
    EXPECT_TRUE(shows(cook.capSlot, "cleaning/caps/" + std::to_string(dress.cap) + ".png"));
    EXPECT_EQ(cook.capSlot->position(), engine::Vec2(392.94f, 0.69f));
    EXPECT_EQ(cook.capSlot->scale(), 0.95f);
  } else {
    EXPECT_EQ(cook.capSlot->texture(), nullptr);
  }
  if (dress.apron > 0) {
    EXPECT_TRUE(shows(cook.apronSlot, "cleaning/aprens/" + std::to_string(dress.apron) + ".png"));
    EXPECT_TRUE(cook.apronSlot->isVisible());
  } else {
    EXPECT_EQ(cook.apronSlot->texture(), nullptr);
  }
}

// The pairs cover neither piece, cap alone, apron alone and both, so one slot cannot depend on the
// other unnoticed.
INSTANTIATE_TEST_SUITE_P(Choices, CookFigureTest,
                         ::testing::Values(Dress{0, 0}, Dress{3, 0}, Dress{0, 6}, Dress{6, 1}));

}  // namespace
