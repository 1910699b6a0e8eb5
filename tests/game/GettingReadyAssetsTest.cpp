/*
 * Checks the character rigs and the files of the getting-ready step. The rig tests load a scene
 * file, start one of its animations and show it through GameHarness, then look up nodes by name or
 * tag path to check that they exist, what they show at the start and how they move as frames are
 * stepped. The file test needs no scene: it builds a list of names and looks them up in a
 * DataCatalogue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameApplication.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/assets/Timeline.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/assets/DataCatalogue.h"
#include "support/GameHarness.h"

namespace {
using engine::Node;

// The characters as the step scenes load them, on the stepped clock.
class GettingReadyAssetsTest : public GameHarness {
 protected:
  // Returns nullptr instead of asserting, because GoogleTest's ASSERT macros only work in
  // functions returning void; callers must check the result before they use it. A successful call
  // shows a new scene, so node pointers found in an earlier rig should not be carried over to the
  // next one.
  Node* loadRig(const std::string& file, const std::string& animation) {
    engine::Scene* scene = engine::Scene::create();
    Node* rig = engine::SceneFileLoader::createNode(file);
    engine::Timeline* timeline = engine::SceneFileLoader::createTimeline(file);
    // An unknown animation name counts as a failed load, so a test cannot go on with a rig that
    // stands still for lack of its animation.
    if (!rig || !timeline || !timeline->hasAnimation(animation)) return nullptr;
    // World-space distances measured on the rig shrink with this scale, so the limits in the apron
    // test depend on it.
    rig->setScale(0.29f);
    scene->addChild(rig);
    rig->runAction(timeline);
    timeline->play(animation, true);
    showScene(scene);
    return rig;
  }
};

TEST_F(GettingReadyAssetsTest, BothRigsHaveTheirEyesAndAnimations) {
  struct Case {
    const char* file;
    // The braced list behind this member lives as long as the cases array, because the member is
    // initialised in place. A copy of a Case would still point into that same array and must not
    // outlive it.
    std::initializer_list<std::string_view> lens;
    std::vector<std::string> animations;
  };
  // The two rigs name their bones differently, so each case carries its own full path from the rig
  // down to the last node, along with the animations its file must hold.
  const Case cases[] = {
      {"Skeleton1.csb",
       {"mainBodyBone", "headBone", "Bone_1", "lenz_8"},
       {"mainMenu", "Breathing"}},
      {"Skeleton.csb", {"mainBone", "headBone", "eye", "lenz"}, {"mainMenu", "nickAnim"}},
  };
  for (const Case& c : cases) {
    for (const std::string& animation : c.animations) {
      Node* rig = loadRig(c.file, animation);
      // ASSERT leaves the whole test, so a rig that fails to load also stops the cases after it;
      // the message tells which file and animation it was.
      ASSERT_NE(rig, nullptr) << c.file << " " << animation;
      EXPECT_NE(engine::findNodeByNamePath(rig, c.lens), nullptr) << c.file;
    }
  }
}

TEST_F(GettingReadyAssetsTest, TheCookHasCapAndApronSlotsAndHiddenDirt) {
  Node* cook = loadRig("Skeleton1.csb", "mainMenu");
  ASSERT_NE(cook, nullptr);
  // Cap and apron share the parent at tags 16, 17 and differ only in the last tag, 48 and 32. The
  // cast gives null both for a node that was not found and for one that is no Sprite, so the
  // checks below cover both.
  auto* cap = dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(cook, {16, 17, 48}));
  auto* apron = dynamic_cast<engine::Sprite*>(engine::findNodeByTagPath(cook, {16, 17, 32}));
  ASSERT_NE(cap, nullptr);
  ASSERT_NE(apron, nullptr);
  // The step scenes set only the cap's picture, so an empty cap slot must already show.
  EXPECT_TRUE(cap->isVisible());
  // Both slots start without a picture; a texture saved into the rig file would fail here.
  EXPECT_EQ(cap->texture(), nullptr);
  EXPECT_EQ(apron->texture(), nullptr);
  // Dirt only shows where the getting-ready step turns it on.
  for (Node* dirt : {engine::findNodeByNamePath(cook, {"mainBodyBone", "headBone", "dirt1"}),
                     engine::findNodeByNamePath(cook, {"mainBodyBone", "headBone", "dirt2"}),
                     engine::findNodeByNamePath(cook, {"mainBodyBone", "dirt3"}),
                     engine::findNodeByNamePath(cook, {"mainBodyBone", "dirt4"})}) {
    // Checked before isVisible() is called on it. Two of the dirt nodes hang under headBone and
    // two directly under mainBodyBone, so a changed bone path shows up here.
    ASSERT_NE(dirt, nullptr);
    EXPECT_FALSE(dirt->isVisible());
  }
}

// The cap moves with the head, but the apron hangs from the same bone and must stay on the
// body, neither sliding nor turning: two of its points keep their place on the jacket,
// whatever the head does.
TEST_F(GettingReadyAssetsTest, TheApronStaysOnTheBodyWhileTheHeadMoves) {
  for (const char* animation : {"mainMenu", "Breathing"}) {
    Node* cook = loadRig("Skeleton1.csb", animation);
    ASSERT_NE(cook, nullptr);
    Node* apron = engine::findNodeByTagPath(cook, {16, 17, 32});
    Node* jacket = engine::findNodeByNamePath(cook, {"mainBodyBone", "jacket"});
    Node* head = engine::findNodeByNamePath(cook, {"mainBodyBone", "headBone"});
    ASSERT_TRUE(apron && jacket && head);
    // Taking the jacket's position away cancels any shift the two share. With the apron point at
    // (200, 150) and the jacket at (180, 100) the offset is (20, 50), and it stays so if both move
    // 5 to the right.
    auto onJacket = [&](engine::Vec2 apronPoint) {
      return apron->convertToWorldSpace(apronPoint) - jacket->convertToWorldSpaceAR({0, 0});
    };
    // One point alone would miss a turn around itself. At the rig's scale of 0.29, and with no
    // other scaling between, the points lie 300 * 0.29 = 87 apart, so a turn of one degree about
    // the first moves the second by about 1.5, which is over the limit of 1.
    const engine::Vec2 points[] = {{0, 0}, {0, 300}};
    // Taken before the first step, so later frames are compared with the starting pose and a slow
    // drift adds up instead of hiding between neighbouring frames.
    const engine::Vec2 start[] = {onJacket(points[0]), onJacket(points[1])};
    float headTurn = 0, worst = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // One frame at a time, so that a brief peak in the middle of the animation is measured too.
      stepFrames(1);
      for (int i = 0; i < 2; ++i) {
        const engine::Vec2 now = onJacket(points[i]);
        // The largest distance is kept, so an apron that slides away and comes back still fails.
        worst = std::max(worst, std::hypot(now.x - start[i].x, now.y - start[i].y));
      }
      headTurn = std::max(headTurn, std::abs(head->rotation()));
    }
    // Guards the check below: with the head at rest, an apron fixed to the head would seem to stay
    // on the body as well.
    EXPECT_GT(headTurn, 1) << animation << ": the head should move";
    EXPECT_LT(worst, 1.0f) << animation << ": the apron moved on the body (points)";
  }
}

// A plain TEST, since looking up files needs neither the harness nor a scene.
TEST(GettingReadyFilesTest, EveryFileTheStepNamesIsInData) {
  std::vector<std::string> names = {"cleaning/bg-back-part.png",
                                    "Effects/snow.plist",
                                    "cleaning/bg-1.png",
                                    "cleaning/btn-grid.png",
                                    "cleaning/pump/0.png",
                                    "cleaning/pump/1.png",
                                    "cleaning/shower--off.png",
                                    "cleaning/shower--on.png",
                                    "Effects/shower.plist",
                                    "cleaning/niddle.png",
                                    "cleaning/button-ring-1.png",
                                    "cleaning/button.png",
                                    "cleaning/therd.png",
                                    "cleaning/therd-1.png",
                                    "scenes/hand.png",
                                    "cleaning/item-grid.png",
                                    "Effects/dressExp.plist",
                                    "particles/explosion.plist",
                                    "particles/littleExp.plist",
                                    "completionBook.csb",
                                    "levelUp.csb",
                                    "Skeleton.csb",
                                    "Skeleton1.csb",
                                    "sounds/clean/speaking/fill the cap.mp3",
                                    "sounds/clean/speaking/shower.mp3",
                                    "sounds/clean/speaking/stitching.mp3",
                                    "sounds/clean/speaking/apparn.mp3",
                                    "sounds/clean/gas-pump.mp3",
                                    "sounds/clean/shower.mp3",
                                    "sounds/clean/needle-sound.mp3",
                                    "sounds/packing/0.mp3",
                                    "sounds/packing/5.mp3",
                                    "sounds/packing/6.mp3",
                                    "sounds/lastPopups/0.mp3",
                                    "sounds/sel_2.mp3",
                                    "sounds/tick-sound.mp3",
                                    "sounds/apply-on-completion-popup.mp3",
                                    "sounds/completion.mp3"};
  // Adds ten names, five buttons and five frames of the cap filling with air.
  for (int i = 0; i <= 4; ++i) {
    names.push_back("cleaning/buttons/" + std::to_string(i) + ".png");
    names.push_back("cleaning/cap air filling animation/" + std::to_string(i) + ".png");
  }
  // Adds four names for each number, 24 in all; n = 3 gives "cleaning/caps/3.png" and
  // "cleaning/caps/caps in grid/3.png" among them.
  for (int n = 1; n <= 6; ++n) {
    const std::string file = std::to_string(n) + ".png";
    for (const char* folder : {"cleaning/caps/", "cleaning/caps/caps in grid/", "cleaning/aprens/",
                               "cleaning/aprens/apren in grid/"})
      names.push_back(folder + file);
  }
  const DataCatalogue catalogue(GAME_DATA_DIR, {std::begin(GameApplication::kSearchPaths),
                                                std::end(GameApplication::kSearchPaths)});
  // Filled with all the failed lookups before the single check, so the message lists them
  // together.
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (catalogue.find(name).empty()) missing.push_back(name);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
