/*
 * Checks how scene files become node trees: lookup by name and by tag, the fields each node type
 * receives, the fallbacks for content that cannot be used, and the log lines that failures leave.
 * The fixture prepares images, a font and the search paths, and SetUp then builds one tree from
 * rig.csb. Tests that need other content write a file into the temporary folder and load it by its
 * bare name. The loader keeps what it has read between calls, so a test that needs a file read
 * again has to purge that cache first.
 */
#include "engine/assets/SceneFileLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/Timeline.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/assets/SceneFileTestFixture.h"

namespace engine {
namespace {

class SceneFileLoaderTest : public SceneFileTestFixture {
 protected:
  void SetUp() override {
    // Must come first: the load below finds its files through the search paths and images that the
    // base sets up.
    SceneFileTestFixture::SetUp();
    rig = SceneFileLoader::createNode("rig.csb");
    ASSERT_TRUE(rig);
  }

  // A counted reference, so the tree lasts for the whole test.
  RefPtr<Node> rig;
};

TEST_F(SceneFileLoaderTest, FindsNodesByNamesTagsAndBonePaths) {
  Node* lens = findNodeByNamePath(rig.get(), {"mainBodyBone", "headBone", "Bone_1", "lenz_8"});
  ASSERT_NE(lens, nullptr);
  // The four tags run parallel to the four names above, so both walks must end at the very same
  // object; pointers are compared, not fields.
  EXPECT_EQ(findNodeByTagPath(rig.get(), {16, 20, 21, 15}), lens);
  Node* button = rig->childByName("mainBg")->childByName("Button_3");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(rig->childByTag(2)->childByName("Button_3"), button);
  EXPECT_EQ(rig->name(), "rig");
}

TEST_F(SceneFileLoaderTest, EachTypeIsBuiltWithItsFields) {
  EXPECT_EQ(rig->contentSize(), Size(200, 300));
  EXPECT_EQ(rig->anchorPoint(), Vec2(0, 0));
  EXPECT_EQ(rig->childByName("mainBodyBone")->position(), Vec2(100, 40));
  EXPECT_EQ(findNodeByTagPath(rig.get(), {16, 20})->rotation(), -8);

  auto* bone = dynamic_cast<Sprite*>(findNodeByTagPath(rig.get(), {16, 20, 21}));
  ASSERT_NE(bone, nullptr);
  // The size of the fixture's square.png: a sprite is sized by its image.
  EXPECT_EQ(bone->contentSize(), Size(6, 6));
  EXPECT_EQ(bone->anchorPoint(), Vec2(0.5f, 0.5f));

  auto* lens = dynamic_cast<Sprite*>(bone->childByName("lenz_8"));
  ASSERT_NE(lens, nullptr);
  // The size of wide.png, unaffected by the scale of 0.5 by 2 checked below.
  EXPECT_EQ(lens->contentSize(), Size(8, 4));
  EXPECT_EQ(lens->position(), Vec2(3, 2));
  EXPECT_EQ(lens->anchorPoint(), Vec2(0, 1));
  EXPECT_EQ(lens->scaleX(), 0.5f);
  EXPECT_EQ(lens->scaleY(), 2);
  EXPECT_EQ(lens->opacity(), 128);
  EXPECT_EQ(lens->color(), (Color3B{255, 0, 10}));
  EXPECT_FALSE(lens->isVisible());
  EXPECT_EQ(lens->localZOrder(), 4);

  Node* background = rig->childByName("mainBg");
  auto* missing = dynamic_cast<Sprite*>(background->childByName("back"));
  ASSERT_NE(missing, nullptr);
  // A sprite without a picture is still built as a sprite and keeps its place in the drawing
  // order.
  EXPECT_EQ(missing->texture(), nullptr);
  EXPECT_EQ(missing->localZOrder(), 1);

  auto* button = dynamic_cast<Button*>(background->childByName("Button_3"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->contentSize(), Size(6, 6));
  ASSERT_NE(button->pressedImage(), nullptr);
  EXPECT_EQ(button->pressedImage()->contentSize(), Size(8, 4));
  EXPECT_EQ(button->position(), Vec2(50, 60));

  auto* title = dynamic_cast<Label*>(background->childByName("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hi");
  EXPECT_EQ(title->fontSize(), 20);
  EXPECT_EQ(title->alignment(), TextAlignment::Center);
  // The exact width depends on the font's glyphs, so the test asks just for proof that the text
  // was measured.
  EXPECT_GT(title->contentSize().width, 0);
}

TEST_F(SceneFileLoaderTest, ParticleNodesAreStoppedUnlessActive) {
  RefPtr<Node> stage = SceneFileLoader::createNode("emitters.csb");
  ASSERT_TRUE(stage);
  auto* sparkle = dynamic_cast<ParticleSystem*>(stage->childByName("sparkle"));
  auto* cream = dynamic_cast<ParticleSystem*>(stage->childByName("cream"));
  // Both casts must have succeeded before either pointer is used below.
  ASSERT_TRUE(sparkle && cream);
  EXPECT_TRUE(sparkle->isActive());
  EXPECT_EQ(sparkle->position(), Vec2(5, -105));
  EXPECT_EQ(sparkle->localZOrder(), 5);
  EXPECT_FALSE(cream->isActive());
  // An emitter that cannot be loaded leaves a plain node where it stood.
  Node* lost = stage->childByTag(7);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(dynamic_cast<ParticleSystem*>(lost), nullptr);
  EXPECT_EQ(lost->position(), Vec2(1, 2));
}

TEST_F(SceneFileLoaderTest, AnUnknownTypeIsAPlainNodeWithALogLine) {
  // SetUp has already read rig.csb. Purging makes the next call read it again while the recorder
  // is listening, so a message given during reading is caught as well.
  SceneFileLoader::purgeCache();
  LogRecorder log;
  RefPtr<Node> fresh = SceneFileLoader::createNode("rig.csb");
  Node* odd = fresh->childByName("mainBg")->childByName("odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(dynamic_cast<Sprite*>(odd), nullptr);
  // The fields common to all nodes are still applied when the type is not recognised.
  EXPECT_EQ(odd->contentSize(), Size(7, 9));
  EXPECT_TRUE(log.contains("rig.csb: node 'odd': unknown type 'gadget'"));
}

TEST_F(SceneFileLoaderTest, EveryCallGivesAFreshTreeFromOneReadingOfTheFile) {
  // There is no "format" key here and the file still loads; a format that is present but different
  // is refused, as future.csb shows in the next test.
  const std::string kFirst = R"({"root": {"name": "first", "children": [{"name": "leaf"}]}})";
  assets.write("kept.csb", kFirst);
  RefPtr<Node> one = SceneFileLoader::createNode("kept.csb");
  // The file changes on disk while its first content is cached, so the second tree must still be
  // named "first".
  assets.write("kept.csb", R"({"root": {"name": "second"}})");
  RefPtr<Node> two = SceneFileLoader::createNode("kept.csb");
  ASSERT_TRUE(one && two);
  EXPECT_NE(one.get(), two.get());
  // This would also hold if the second tree had no leaf at all; the name check that follows rules
  // that out.
  EXPECT_NE(one->childByName("leaf"), two->childByName("leaf"));
  EXPECT_EQ(two->name(), "first");
  // The file has no timeline section, yet the result is a timeline object and not null.
  EXPECT_NE(SceneFileLoader::createTimeline("kept.csb"), nullptr);

  SceneFileLoader::purgeCache();
  EXPECT_EQ(RefPtr<Node>(SceneFileLoader::createNode("kept.csb"))->name(), "second");
}

TEST_F(SceneFileLoaderTest, AMissingOrMalformedFileGivesNullAndOneLogLine) {
  assets.write("list.csb", "[1, 2]");
  assets.write("future.csb", R"({"format": "scene-file/9", "root": {}})");
  // Each pair is a file and the text its log line must contain. list.csb is valid JSON whose top
  // level is an array, so it fails later than broken.csb, which does not parse.
  const std::pair<const char*, const char*> cases[] = {
      {"broken.csb", "broken.csb is not valid JSON: line 2"},
      {"absent.csb", "absent.csb: cannot find the file"},
      {"list.csb", "list.csb: no root node object"},
      {"future.csb", "future.csb: the format is not \"scene-file/1\""},
  };
  for (auto [file, logged] : cases) {
    LogRecorder log;
    EXPECT_EQ(SceneFileLoader::createNode(file), nullptr) << file;
    EXPECT_EQ(SceneFileLoader::createTimeline(file), nullptr) << file;
    // One line for createNode and one for createTimeline: a failed file is reported again by each
    // call.
    ASSERT_EQ(log.lines().size(), 2u) << file;
    EXPECT_EQ(log.lines()[0].tag, "scene-file");
    EXPECT_TRUE(log.contains(logged)) << log.lines()[0].text;
  }
}

// A glyph of 20000 points is gigabytes of pixels; no screen shows more than a few hundred.
TEST_F(SceneFileLoaderTest, AFontSizeBeyondAnyScreenIsTheDefault) {
  assets.write("huge.csb", R"({"format": "scene-file/1", "root": {"name": "board", "children": [
    {"type": "text", "name": "huge", "text": "W", "font": "font.ttf", "fontSize": 20000},
    {"type": "text", "name": "large", "text": "W", "font": "font.ttf", "fontSize": 1000}]}})");
  LogRecorder log;
  Node* board = SceneFileLoader::createNode("huge.csb");
  ASSERT_NE(board, nullptr);
  EXPECT_FLOAT_EQ(dynamic_cast<Label*>(board->childByName("huge"))->fontSize(), 24);
  // 1000 is the largest size accepted and is kept as written, while 20000 falls back to 24.
  EXPECT_FLOAT_EQ(dynamic_cast<Label*>(board->childByName("large"))->fontSize(), 1000);
  EXPECT_TRUE(log.contains("'fontSize' is not a size from 0 to 1000 points"));
}

}  // namespace
}  // namespace engine
