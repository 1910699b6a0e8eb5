/*
 * Builds plist values in memory, serialises them with documentText() and parses the text again
 * with pugixml, so the checks look at the elements a reader would find and not at the writer's
 * whitespace. Both tests reach the top dictionary through rootDictionary and compare key order
 * through keys().
 */
#include "formats/PlistValue.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {
// The caller owns the document because the returned node is only a handle into it and must not
// outlive it. After a failed parse the node is empty, and lookups on it yield more empty nodes.
pugi::xml_node rootDictionary(pugi::xml_document& document, const std::string& text) {
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document.child("plist").child("dict");
}

// A plist dictionary alternates key and value elements as siblings. Stepping by name skips the
// values, and keys of nested dictionaries are not visited.
std::vector<std::string> keys(pugi::xml_node dictionary) {
  std::vector<std::string> result;
  for (pugi::xml_node key = dictionary.child("key"); key; key = key.next_sibling("key"))
    result.push_back(key.child_value());
  return result;
}

TEST(PlistValueTest, WritesEveryKindAsThePlistElementReadersExpect) {
  PlistValue array = PlistValue::array();
  array.append(PlistValue::integer(-3)).append(PlistValue::boolean(false));
  PlistValue root = PlistValue::dictionary();
  root.set("name", PlistValue::text("a <b> & \"c\""))
      .set("count", PlistValue::integer(42))
      .set("speed", PlistValue::real(0.1))
      .set("on", PlistValue::boolean(true))
      .set("list", std::move(array));
  const std::string text = root.documentText();
  EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC"), std::string::npos);

  pugi::xml_document document;
  const pugi::xml_node dict = rootDictionary(document, text);
  EXPECT_EQ(keys(dict), (std::vector<std::string>{"name", "count", "speed", "on", "list"}));
  pugi::xml_node value = dict.child("key").next_sibling();
  EXPECT_STREQ(value.name(), "string");
  EXPECT_STREQ(value.child_value(), "a <b> & \"c\"");
  // child() finds the first direct child of that name, so this sees 42 and not the -3 nested
  // inside the array.
  EXPECT_STREQ(dict.child("integer").child_value(), "42");
  EXPECT_STREQ(dict.child("real").child_value(), "0.1") << "shortest form, no locale";
  EXPECT_TRUE(dict.child("true"));
  EXPECT_STREQ(dict.child("array").child("integer").child_value(), "-3");
  EXPECT_TRUE(dict.child("array").child("false"));
}

TEST(PlistValueTest, SettingAKeyAgainReplacesItInPlace) {
  PlistValue root = PlistValue::dictionary();
  root.set("a", PlistValue::integer(1)).set("b", PlistValue::integer(2));
  root.set("a", PlistValue::integer(3));
  pugi::xml_document document;
  const pugi::xml_node dict = rootDictionary(document, root.documentText());
  // Appending a second entry would give a, b, a, and erasing before appending would give b, a.
  // Only replacement in place keeps this order with 3 as the first integer.
  EXPECT_EQ(keys(dict), (std::vector<std::string>{"a", "b"}));
  EXPECT_STREQ(dict.child("integer").child_value(), "3");
}

}  // namespace
