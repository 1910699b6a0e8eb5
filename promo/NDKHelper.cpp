/*
 * Keeps the process-wide list of callback registrations and matches incoming messages to it by
 * name. New entries go to the end, but a removal moves the last entry into the gap, and that order
 * matters because HandleMessage stops at the first match. A matched callback is not called
 * directly; it is queued as an action on its target.
 */
#include "promo/NDKHelper.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "promo/BannerSizeReport.h"
#include "promo/JsonConversion.h"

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
  // Removing index 1 from A, B, C, D leaves A, D, C, so indices taken before a removal may name
  // another entry afterwards.
  if (index != entries.size() - 1) entries[index] = entries.back();
  entries.pop_back();
}

// Callers keep their diagnostic calls; the registry is printed nowhere, so it does nothing.
void NDKHelper::PrintSelectorList() {}

void NDKHelper::HandleMessage(json_t* name, json_t* params) {
  if (!json_is_string(name)) return;
  const std::string messageName = json_string_value(name);
  for (const NDKCallbackNode& entry : selectorList()) {
    if (entry.getName() != messageName) continue;
    // Tested before the target, so a size report gets through even when the registered node is
    // gone; the name must still have an entry.
    if (json_t* bundleId = json_is_object(params) ? json_object_get(params, "bundleid") : nullptr) {
      reportBannerSize(bundleId);
      return;
    }
    engine::Node* target = entry.getTarget();
    if (!target || target->referenceCount() == 0) return;
    // The converted object is autoreleased, so the RefPtr copied into the lambda keeps it alive
    // until the action runs.
    engine::RefPtr<engine::Ref> data = objectFromJson(params);
    engine::WeakHandle<engine::Node> weakTarget = target;
    SEL_CallFuncND selector = entry.getSelector();
    auto* call = engine::CallFunc::create([weakTarget, selector, data] {
      if (engine::Node* callee = weakTarget.get()) (callee->*selector)(callee, data.get());
    });
    target->runAction(engine::Sequence::create({call}));
    return;
  }
}
