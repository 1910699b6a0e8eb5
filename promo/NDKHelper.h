#pragma once

#include <jansson.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "promo/JsonConversion.h"
#include "promo/NDKCallbackNode.h"

// The platform bridge's registry of answer callbacks, and its conversions between JSON and
// the engine's generic containers. Static operations only; used on the game loop thread.
class NDKHelper {
 public:
  NDKHelper() = delete;

  // Appends; several entries may share a name or a group.
  static void AddSelector(const std::string& group, const std::string& name,
                          SEL_CallFuncND selector, engine::Node* target);
  static void RemoveSelectorsInGroup(const std::string& group);
  // The last entry takes the removed one's place.
  static void RemoveAtIndex(size_t index);
  // A diagnostic hook: no effect and no output.
  static void PrintSelectorList();

  // The conversions of JsonConversion.h under the bridge's names.
  static json_t* GetJsonFromObject(engine::Ref* object) { return jsonFromObject(object); }
  static engine::Ref* GetObjectFromJson(json_t* value) { return objectFromJson(value); }

  // Finds the first entry for the name and runs its callback at the target's next action
  // update, or takes a "bundleid" member as the banner-size report.
  static void HandleMessage(json_t* name, json_t* params);

  static std::vector<NDKCallbackNode>& selectorList();
};
