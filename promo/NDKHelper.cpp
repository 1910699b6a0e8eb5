#include "promo/NDKHelper.h"

#include <sstream>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ArrayObject.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "promo/BannerSizeReport.h"

std::vector<NDKCallbackNode>& NDKHelper::selectorList() {
  static std::vector<NDKCallbackNode> entries;
  return entries;
}

void NDKHelper::AddSelector(const std::string& group, const std::string& name,
                            SEL_CallFuncND selector, engine::Node* target) {
  selectorList().emplace_back(group, name, selector, target);
}

void NDKHelper::RemoveSelectorsInGroup(const std::string& group) {
  auto& entries = selectorList();
  std::vector<size_t> positions;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].getGroup() == group) positions.push_back(i);
  }
  // From the back, so a later entry moved into a removed place is never one still to go.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) RemoveAtIndex(*it);
}

void NDKHelper::RemoveAtIndex(size_t index) {
  auto& entries = selectorList();
  if (index >= entries.size()) {
    engine::logMessage(engine::LogPriority::Warn, "bridge", "no selector at index %zu", index);
    return;
  }
  if (index != entries.size() - 1) entries[index] = entries.back();
  entries.pop_back();
}

// Callers keep their diagnostic calls; the registry is printed nowhere, so it does nothing.
void NDKHelper::PrintSelectorList() {}

json_t* NDKHelper::GetJsonFromObject(engine::Ref* object) {
  if (auto* dictionary = dynamic_cast<engine::DictionaryObject*>(object)) {
    json_t* json = json_object();
    for (const std::string& key : dictionary->keys()) {
      if (json_t* member = GetJsonFromObject(dictionary->get(key))) {
        json_object_set_new(json, key.c_str(), member);
      }
    }
    return json;
  }
  if (auto* array = dynamic_cast<engine::ArrayObject*>(object)) {
    json_t* json = json_array();
    for (size_t i = 0; i < array->size(); ++i) {
      if (json_t* element = GetJsonFromObject(array->at(i))) json_array_append_new(json, element);
    }
    return json;
  }
  if (auto* text = dynamic_cast<engine::StringObject*>(object)) {
    return json_string(text->text().c_str());
  }
  return nullptr;
}

engine::Ref* NDKHelper::GetObjectFromJson(json_t* value) {
  if (!value) return nullptr;
  switch (json_typeof(value)) {
    case JSON_OBJECT: {
      auto* dictionary = engine::DictionaryObject::create();
      const char* key;
      json_t* member;
      json_object_foreach(value, key, member) {
        if (engine::Ref* converted = GetObjectFromJson(member)) dictionary->set(key, converted);
      }
      return dictionary;
    }
    case JSON_ARRAY: {
      auto* array = engine::ArrayObject::create(json_array_size(value));
      size_t index;
      json_t* element;
      json_array_foreach(value, index, element) {
        if (engine::Ref* converted = GetObjectFromJson(element)) array->append(converted);
      }
      return array;
    }
    case JSON_STRING:
      return engine::StringObject::create(
          std::string(json_string_value(value), json_string_length(value)));
    case JSON_INTEGER:
      return engine::StringObject::create(std::to_string(json_integer_value(value)));
    case JSON_REAL: {
      std::ostringstream text;
      text << json_real_value(value);
      return engine::StringObject::create(text.str());
    }
    case JSON_TRUE:
      return engine::StringObject::create("1");
    case JSON_FALSE:
      return engine::StringObject::create("0");
    case JSON_NULL:
      return nullptr;
  }
  return nullptr;
}

void NDKHelper::HandleMessage(json_t* name, json_t* params) {
  if (!json_is_string(name)) return;
  const std::string messageName = json_string_value(name);
  for (const NDKCallbackNode& entry : selectorList()) {
    if (entry.getName() != messageName) continue;
    if (json_t* bundleId = json_is_object(params) ? json_object_get(params, "bundleid") : nullptr) {
      reportBannerSize(bundleId);
      return;
    }
    engine::Node* target = entry.getTarget();
    if (!target || target->referenceCount() == 0) return;
    engine::RefPtr<engine::Ref> data = GetObjectFromJson(params);
    engine::WeakHandle<engine::Node> weakTarget = target;
    SEL_CallFuncND selector = entry.getSelector();
    auto* call = engine::CallFunc::create([weakTarget, selector, data] {
      if (engine::Node* callee = weakTarget.get()) (callee->*selector)(callee, data.get());
    });
    target->runAction(engine::Sequence::create({call}));
    return;
  }
}
