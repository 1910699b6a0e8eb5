/*
 * Checks the JSON text that sceneFileText produces from a node tree, with and without a timeline,
 * by reading it back through jansson. Each test parses the text once, walks down from the document
 * with borrowed references, and releases only the document at the end. Fields left unset are
 * expected to be missing, not written with a default value.
 */
#include "formats/SceneFileWriter.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

namespace {
// Parses the writer's text and hands over the document; the test releases it.
json_t* parse(const std::string& text) {
  json_error_t error;
  // json_loads returns a new reference, or null on malformed text. The expectation then fails
  // without ending the test, and jansson's getters and json_decref accept the null.
  json_t* document = json_loads(text.c_str(), 0, &error);
  EXPECT_NE(document, nullptr) << error.text;
  return document;
}

TEST(SceneFileWriterTest, WritesTheTreeWithOnlyTheFieldsThatWereSet) {
  SceneNode root = SceneNode::node("root");
  SceneNode body = SceneNode::sprite("body", "cook/body.png").position(10, 20.5).tag(16);
  body.add(SceneNode::button("hat", "a.png", "b.png").scale(0.5).z(2));
  root.add(body).add(SceneNode::particle("sparkle", "p.plist", true));
  json_t* document = parse(sceneFileText(root));
  EXPECT_STREQ(json_string_value(json_object_get(document, "format")), "scene-file/1");
  EXPECT_EQ(json_object_get(document, "timeline"), nullptr);
  json_t* rootNode = json_object_get(document, "root");
  EXPECT_EQ(json_object_get(rootNode, "position"), nullptr) << "unset fields keep the defaults";
  json_t* children = json_object_get(rootNode, "children");
  // An assertion, so that a wrong count ends the test before the children are indexed.
  ASSERT_EQ(json_array_size(children), 2u);
  json_t* bodyNode = json_array_get(children, 0);
  EXPECT_STREQ(json_string_value(json_object_get(bodyNode, "type")), "sprite");
  EXPECT_STREQ(json_string_value(json_object_get(bodyNode, "image")), "cook/body.png");
  json_t* position = json_object_get(bodyNode, "position");
  // The whole number 10 must come out as a JSON integer, while 20.5 next to it needs a real.
  EXPECT_TRUE(json_is_integer(json_array_get(position, 0)));
  EXPECT_DOUBLE_EQ(json_number_value(json_array_get(position, 1)), 20.5);
  EXPECT_EQ(json_integer_value(json_object_get(bodyNode, "tag")), 16);
  json_t* hat = json_array_get(json_object_get(bodyNode, "children"), 0);
  EXPECT_STREQ(json_string_value(json_object_get(hat, "pressed")), "b.png");
  // scale(0.5) takes one number but is written as a pair, so the second element must be 0.5 too.
  EXPECT_DOUBLE_EQ(json_number_value(json_array_get(json_object_get(hat, "scale"), 1)), 0.5);
  EXPECT_TRUE(json_is_true(json_object_get(json_array_get(children, 1), "active")));
  json_decref(document);
}

TEST(SceneFileWriterTest, WritesTracksWhoseReferencesStayValidAsMoreAreAdded) {
  SceneTimeline timeline(30);
  timeline.animation("wave", 0, 29);
  SceneTimeline::Track& first = timeline.track("arm", "rotation");
  // Twenty tracks are added while the reference to the first is held. If the timeline moved its
  // tracks as it grew, the keys set through that reference below would be written to dead memory.
  for (int i = 0; i < 20; ++i) timeline.track("leg" + std::to_string(i), "visible").key(0, true);
  first.key(0, -10.0, "sineInOut").key(29, 10.0);
  // The explicit std::string matters because a bare literal is a pointer, which overload
  // resolution converts to bool in preference to std::string.
  timeline.track("face", "image").key(5, std::string("smile.png"));
  json_t* document = parse(sceneFileText(SceneNode::node("root"), timeline));
  json_t* written = json_object_get(document, "timeline");
  EXPECT_EQ(json_integer_value(json_object_get(written, "fps")), 30);
  json_t* tracks = json_object_get(written, "tracks");
  // One arm, twenty legs and one face make 22, which puts the image track at index 21.
  ASSERT_EQ(json_array_size(tracks), 22u);
  json_t* keys = json_object_get(json_array_get(tracks, 0), "keys");
  ASSERT_EQ(json_array_size(keys), 2u);
  EXPECT_STREQ(json_string_value(json_object_get(json_array_get(keys, 0), "ease")), "sineInOut");
  EXPECT_EQ(json_object_get(json_array_get(keys, 1), "ease"), nullptr) << "linear is the default";
  json_t* imageKey = json_array_get(json_object_get(json_array_get(tracks, 21), "keys"), 0);
  EXPECT_STREQ(json_string_value(json_object_get(imageKey, "value")), "smile.png");
  json_decref(document);
}

}  // namespace
