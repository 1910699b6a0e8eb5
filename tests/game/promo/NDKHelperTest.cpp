/*
 * Drives the message exchange with the native side in both directions. Outgoing,
 * SendMessageWithParams() turns engine objects into JSON that lands in platform.messages.
 * Incoming, handleNativeCall() looks the method name up in the selector list, and the target is
 * called only while later frames are stepped, so the tests step frames before they check an
 * answer. The selector list is shared between tests, so the fixture empties it before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/StoredKeys.h"
#include "engine/base/ArrayObject.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/StringObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"
#include "promo/NDKHelper.h"
#include "promo/NativeCallHandler.h"
#include "promo/SendMessageWithParams.h"
#include "tests/game/support/GameHarness.h"

namespace {

// Records what each answer handed it, as text where it was a string object.
class Listener : public engine::Node {
 public:
  // Only the autorelease pool holds the new listener, so it lives on only if something such as a
  // parent retains it before the pool is emptied. AGoneTargetIsNeverCalled relies on this.
  static Listener* create() {
    auto* listener = new Listener();
    listener->autorelease();
    return listener;
  }
  void answer(engine::Node* sender, void* data) {
    ++totalCalls;
    senders.push_back(sender);
    // The void pointer must have been an engine::Ref* when it was passed, since a cast from void*
    // adjusts nothing. The RefPtr keeps the object alive for checks in later frames; a null
    // pointer is recorded as an entry too.
    received.emplace_back(static_cast<engine::Ref*>(data));
  }
  std::string text(size_t call, const std::string& key) const {
    auto* dictionary = dynamic_cast<engine::DictionaryObject*>(received.at(call).get());
    auto* value = dictionary ? dynamic_cast<engine::StringObject*>(dictionary->get(key)) : nullptr;
    return value ? value->text() : "<none>";
  }
  std::vector<engine::Node*> senders;
  std::vector<engine::RefPtr<engine::Ref>> received;
  // Static, so that calls can be counted after the listeners themselves are gone.
  static inline int totalCalls = 0;
};

// Any engine object that is not a container or a string.
class Number : public engine::Ref {
 public:
  static Number* create() {
    auto* number = new Number();
    number->autorelease();
    return number;
  }
};

// The cast drops the Listener type, so this may only be registered with a Listener as its target.
const SEL_CallFuncND kAnswer = static_cast<SEL_CallFuncND>(&Listener::answer);

class NDKHelperTest : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    NDKHelper::selectorList().clear();
    Listener::totalCalls = 0;
    scene = engine::Scene::create();
    listener = Listener::create();
    scene->addChild(listener);
    showScene(scene);
    stepFrames(1);
  }
  void TearDown() override {
    NDKHelper::selectorList().clear();
    GameHarness::TearDown();
  }
  static engine::DictionaryObject* bundle(const char* value) {
    auto* params = engine::DictionaryObject::create();
    params->set("bundleid", engine::StringObject::create(value));
    return params;
  }
  std::vector<std::string> groups() const {
    std::vector<std::string> names;
    for (const auto& entry : NDKHelper::selectorList()) names.push_back(entry.getGroup());
    return names;
  }

  engine::Scene* scene = nullptr;
  Listener* listener = nullptr;
};

TEST_F(NDKHelperTest, OutgoingTextsAreCompactAndAsciiEscaped) {
  // An entry that is neither a string nor a container is left out: of count and name, only name is
  // sent.
  auto* withNumber = engine::DictionaryObject::create();
  withNumber->set("count", Number::create());
  withNumber->set("name", engine::StringObject::create("x"));
  auto* list = engine::ArrayObject::create();
  list->append(engine::StringObject::create("a"));
  list->append(engine::DictionaryObject::create());
  auto* outer = engine::DictionaryObject::create();
  outer->set("list", list);
  // The bytes C3 A9 are U+00E9 in UTF-8 (0x03 << 6 | 0x29 = 0xE9) and go out as an escape; the raw
  // string of the expected text keeps its backslash.
  outer->set("z", engine::StringObject::create("\xC3\xA9"));

  struct Case {
    std::string name;
    engine::Ref* params;
    std::string expected;
  } cases[] = {
      {"hideAd", nullptr, R"({"calling_method_name":"hideAd"})"},
      {"loadAdMobBanner", bundle("loadADMob"),
       R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"},
      {"n", withNumber, R"({"calling_method_name":"n","calling_method_params":{"name":"x"}})"},
      {"n", Number::create(), R"({"calling_method_name":"n"})"},
      {"o", outer,
       R"({"calling_method_name":"o","calling_method_params":{"list":["a",{}],"z":"\u00E9"}})"},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    SendMessageWithParams(c.name, c.params);
    EXPECT_EQ(platform.messages, std::vector<std::string>{c.expected}) << c.expected;
  }

  // Neither an empty name nor one with an invalid UTF-8 byte sends anything, even with good
  // parameters.
  platform.messages.clear();
  SendMessageWithParams("", bundle("loadADMob"));
  SendMessageWithParams("\xFF", nullptr);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(log.contains("message name is not UTF-8; nothing sent"));
}

TEST_F(NDKHelperTest, ScalarsArriveAsTextAtTheNextActionUpdate) {
  NDKHelper::AddSelector("g", "returnFromAD", kAnswer, listener);
  handleNativeCall(
      R"({"calling_method_name":"returnFromAD","calling_method_params":)"
      R"({"i":7,"r":2.5,"t":true,"f":false,"s":"\u00e9","n":null,"big":-9007199254740993}})");
  EXPECT_TRUE(listener->received.empty()) << "called inside the native call";
  stepFrames(2);
  ASSERT_EQ(listener->received.size(), 1u);
  EXPECT_EQ(listener->senders[0], listener);
  EXPECT_EQ(listener->text(0, "i"), "7");
  EXPECT_EQ(listener->text(0, "r"), "2.5");
  EXPECT_EQ(listener->text(0, "t"), "1");
  EXPECT_EQ(listener->text(0, "f"), "0");
  EXPECT_EQ(listener->text(0, "s"), "\xC3\xA9");
  // A double holds whole numbers without gaps only up to 9007199254740992, so the last digit 3
  // shows that integers do not pass through one.
  EXPECT_EQ(listener->text(0, "big"), "-9007199254740993");
  auto* dictionary = dynamic_cast<engine::DictionaryObject*>(listener->received[0].get());
  // The null member n is dropped; the others keep their order from the JSON.
  EXPECT_EQ(dictionary->keys(), (std::vector<std::string>{"i", "r", "t", "f", "s", "big"}));

  // Parameters may also be an array, whose empty inner array still counts as an element. Without
  // parameters the target is called with a null pointer.
  handleNativeCall(
      R"({"calling_method_name":"returnFromAD","calling_method_params":[1e20,0.1,[]]})");
  handleNativeCall(R"({"calling_method_name":"returnFromAD"})");
  stepFrames(2);
  ASSERT_EQ(listener->received.size(), 3u);
  auto* array = dynamic_cast<engine::ArrayObject*>(listener->received[1].get());
  ASSERT_NE(array, nullptr);
  ASSERT_EQ(array->size(), 3u);
  EXPECT_EQ(static_cast<engine::StringObject*>(array->at(0))->text(), "1e+20");
  EXPECT_EQ(static_cast<engine::StringObject*>(array->at(1))->text(), "0.1");
  EXPECT_EQ(listener->received[2].get(), nullptr);
}

TEST_F(NDKHelperTest, BannerReportStoresTheHeightAndHidesTheBanner) {
  // The scale is the share of the frame height the banner leaves free: (1920 - 100) / 1920 =
  // 0.947917. The listener is registered for the name but is not called, because the report is
  // dealt with on the way.
  engine::SceneManager::instance().view()->setFrameSize({1080, 1920});
  NDKHelper::AddSelector("bannerSel", "returnFromBanner", kAnswer, listener);
  handleNativeCall(
      R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"100"}})");
  stepFrames(2);
  EXPECT_TRUE(listener->received.empty());
  EXPECT_EQ(StoredKeys::kAdData.read(), 100);
  EXPECT_TRUE(StoredKeys::kScaleY.read());
  EXPECT_EQ(platform.messages, std::vector<std::string>{R"({"calling_method_name":"hideAd"})"});
  EXPECT_TRUE(log.contains("ad size form java 100.000000"));
  EXPECT_TRUE(log.contains("device scene height 1920"));
  EXPECT_TRUE(log.contains("scale of scene 0.947917"));
  EXPECT_TRUE(log.contains("breaked here"));
}

TEST_F(NDKHelperTest, IgnoredMessagesChangeNothing) {
  // Only returnFromAD is registered, so the banner report in the first text finds no entry and is
  // dropped. The second text is taken as a banner report because of its bundleid, not its name,
  // and is refused because 96 is not a string.
  NDKHelper::AddSelector("g", "returnFromAD", kAnswer, listener);
  const char* texts[] = {
      R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"100"}})",
      R"({"calling_method_name":"returnFromAD","calling_method_params":{"bundleid":96}})",
      R"({"calling_method_name":7})",
      R"({"calling_method_name":"returnfromad"})",
      R"({"calling_method_params":{}})",
      R"([1,2])",
  };
  for (const char* text : texts) handleNativeCall(text);
  // One message breaks off after a comma and the other is empty. Each must give an error line of
  // its own; the second is found by the newline before it.
  testing::internal::CaptureStderr();
  handleNativeCall(R"({"calling_method_name":"returnFromAD",)");
  handleNativeCall("");
  std::string errors = testing::internal::GetCapturedStderr();
  stepFrames(2);
  EXPECT_TRUE(listener->received.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(StoredKeys::kAdData.read(), 0);
  EXPECT_FALSE(StoredKeys::kScaleY.read());
  EXPECT_TRUE(log.contains("bundleid is not a string; banner report ignored"));
  EXPECT_NE(errors.find("error: on line 1: "), std::string::npos) << errors;
  EXPECT_NE(errors.find("\nerror: on line "), std::string::npos) << errors;
}

TEST_F(NDKHelperTest, GroupsAreReplacedAndRemovedTogether) {
  NDKHelper::AddSelector("AdSelectors", "returnFromAD", kAnswer, listener);
  NDKHelper::AddSelector("a", "x", kAnswer, listener);
  NDKHelper::AddSelector("b", "y", kAnswer, listener);
  NDKHelper::AddSelector("AdSelectors", "returnFromAD", kAnswer, listener);
  NDKHelper::AddSelector("c", "z", kAnswer, listener);
  NDKHelper::RemoveSelectorsInGroup("AdSelectors");
  auto remaining = groups();
  // Sorted, since removal may change the order of the entries.
  std::sort(remaining.begin(), remaining.end());
  EXPECT_EQ(remaining, (std::vector<std::string>{"a", "b", "c"}));

  NDKHelper::AddSelector("AdSelectors", "onCloseReturn", kAnswer, listener);
  handleNativeCall(R"({"calling_method_name":"returnFromAD"})");
  stepFrames(2);
  EXPECT_TRUE(listener->received.empty());
  handleNativeCall(R"({"calling_method_name":"onCloseReturn"})");
  stepFrames(2);
  EXPECT_EQ(listener->received.size(), 1u);

  // Removal by index fills the gap with the last entry, so it does not keep the order. An index
  // past the end changes nothing.
  auto expected = groups();
  expected.front() = expected.back();
  expected.pop_back();
  NDKHelper::RemoveAtIndex(0);
  EXPECT_EQ(groups(), expected);
  NDKHelper::RemoveAtIndex(9);
  EXPECT_EQ(groups().size(), 3u);
}

TEST_F(NDKHelperTest, OnlyTheFirstEntryOfANameIsUsed) {
  Listener* second = Listener::create();
  scene->addChild(second);
  NDKHelper::AddSelector("g1", "returnFromAD", kAnswer, listener);
  NDKHelper::AddSelector("g2", "returnFromAD", kAnswer, second);
  handleNativeCall(R"({"calling_method_name":"returnFromAD"})");
  stepFrames(2);
  EXPECT_EQ(listener->received.size(), 1u);
  EXPECT_TRUE(second->received.empty());
}

TEST_F(NDKHelperTest, AGoneTargetIsNeverCalled) {
  Listener* leaving = Listener::create();
  scene->addChild(leaving);
  NDKHelper::AddSelector("g", "returnFromAD", kAnswer, leaving);
  handleNativeCall(R"({"calling_method_name":"returnFromAD","calling_method_params":{"a":1}})");
  // The message is accepted by now but not yet delivered, so the pending call has to find its
  // target gone.
  leaving->removeFromParent();
  stepFrames(3);

  NDKHelper::AddSelector("h", "onCloseReturn", kAnswer, Listener::create());
  stepFrames(2);
  handleNativeCall(R"({"calling_method_name":"onCloseReturn"})");
  stepFrames(2);
  EXPECT_EQ(Listener::totalCalls, 0);
  // Both entries stay in the list after their targets are gone and answer null for them.
  ASSERT_EQ(NDKHelper::selectorList().size(), 2u);
  EXPECT_EQ(NDKHelper::selectorList()[0].getTarget(), nullptr);
  EXPECT_EQ(NDKHelper::selectorList()[1].getTarget(), nullptr);
}

}  // namespace
