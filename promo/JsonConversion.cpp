/*
 * Converts recursively between jansson values and the engine's dictionary, array and string
 * objects, one call for each nested value. A null result means the value has no counterpart, and
 * the surrounding container then leaves it out. The two directions are not exact inverses, because
 * scalars come in as text: the integer 5 read from JSON is written back as the string "5".
 */
#include "promo/JsonConversion.h"

#include <sstream>
#include <string>

#include "engine/base/ArrayObject.h"
#include "engine/base/DictionaryObject.h"
#include "engine/base/StringObject.h"

json_t* jsonFromObject(engine::Ref* object) {
  if (auto* dictionary = dynamic_cast<engine::DictionaryObject*>(object)) {
    json_t* json = json_object();
    for (const std::string& key : dictionary->keys()) {
      // json_object_set_new takes over the member's reference, so the caller has only the
      // outermost value to release.
      if (json_t* member = jsonFromObject(dictionary->get(key))) {
        json_object_set_new(json, key.c_str(), member);
      }
    }
    return json;
  }
  if (auto* array = dynamic_cast<engine::ArrayObject*>(object)) {
    json_t* json = json_array();
    for (size_t i = 0; i < array->size(); ++i) {
      // A skipped element leaves no gap: the ones after it move down an index.
      if (json_t* element = jsonFromObject(array->at(i))) json_array_append_new(json, element);
    }
    return json;
  }
  if (auto* text = dynamic_cast<engine::StringObject*>(object)) {
    // json_string gives null for text that is not UTF-8, so such a string is left out as well.
    return json_string(text->text().c_str());
  }
  return nullptr;
}

engine::Ref* objectFromJson(json_t* value) {
  if (!value) return nullptr;
  switch (json_typeof(value)) {
    case JSON_OBJECT: {
      auto* dictionary = engine::DictionaryObject::create();
      const char* key;
      json_t* member;
      json_object_foreach(value, key, member) {
        if (engine::Ref* converted = objectFromJson(member)) dictionary->set(key, converted);
      }
      return dictionary;
    }
    case JSON_ARRAY: {
      auto* array = engine::ArrayObject::create(json_array_size(value));
      size_t index;
      json_t* element;
      json_array_foreach(value, index, element) {
        if (engine::Ref* converted = objectFromJson(element)) array->append(converted);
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
      // A default stream keeps six significant digits: 3.14159265 becomes "3.14159" and 2.0
      // becomes "2".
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
