/*
 * Keeps listeners in the order they were added and works out the asking order afresh for each
 * event, so a changed tree needs no bookkeeping here. The start of a touch is offered down that
 * order and the listeners that accept it are recorded as claims; its later phases go by the claims
 * alone. Removal only flags an entry, and compact() erases it once no dispatch is running. The
 * lists being walked are separate and hold references, so callbacks may change the registrations
 * meanwhile.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Listeners can outlive the dispatcher through other references; this clears their registered_
// flag so that another dispatcher will accept them.
EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

bool EventDispatcher::acceptsNewListener(const EventListener* listener) const {
  if (!listener) {
    logMessage(LogPriority::Error, "input", "cannot add a null event listener");
    return false;
  }
  if (listener->registered_) {
    logMessage(LogPriority::Error, "input", "event listener is already registered");
    return false;
  }
  return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!acceptsNewListener(listener)) return;
  if (!node) {
    logMessage(LogPriority::Error, "input", "scene-graph listener without a node ignored");
    return;
  }
  listener->node_ = node;
  listener->fixedPriority_ = 0;
  listener->registered_ = true;
  // A node that is off stage or paused resumes its listeners when it comes back.
  listener->paused_ =
      !node->isRunning() || SceneManager::instance().scheduler().isTargetPaused(node);
  registrations_.push_back({listener});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!acceptsNewListener(listener)) return;
  if (priority == 0) {
    logMessage(LogPriority::Error, "input", "fixed priority 0 belongs to the scene graph; ignored");
    return;
  }
  // Removal leaves node_ and paused_ as they were, so a listener used on a node before must have
  // both reset: orderedListeners() picks its group by node_.
  listener->node_ = nullptr;
  listener->fixedPriority_ = priority;
  listener->registered_ = true;
  listener->paused_ = false;
  registrations_.push_back({listener});
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  for (Registration& registration : registrations_) {
    // A listener removed and added again during a dispatch has two entries here; the flag keeps
    // the old one from being taken for the live one.
    if (registration.listener.get() == listener && !registration.removed) {
      registration.removed = true;
      listener->registered_ = false;
    }
  }
  // Without this a removed listener would stay a claimer, and would hear the rest of an old touch
  // if it were added again. The flagged entry still holds a reference until compact().
  std::erase_if(claims_,
                [listener](const Claim& claim) { return claim.listener.get() == listener; });
  compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  for (Registration& registration : registrations_) {
    if (!registration.removed && registration.listener->node_ == node) {
      registration.removed = true;
      registration.listener->registered_ = false;
    }
  }
  // Works after the loop above because removal does not clear node_.
  std::erase_if(claims_, [node](const Claim& claim) { return claim.listener->node_ == node; });
  if (recursive) {
    for (Node* child : node->children()) removeEventListenersForTarget(child, true);
  }
  compact();
}

void EventDispatcher::removeAllEventListeners() {
  for (Registration& registration : registrations_) {
    registration.removed = true;
    registration.listener->registered_ = false;
  }
  claims_.clear();
  compact();
}

// Claims are kept while paused: moves in that time are missed, but a listener resumed before the
// touch ends hears the rest of it.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
  for (Registration& registration : registrations_) {
    if (!registration.removed && registration.listener->node_ == node)
      registration.listener->paused_ = paused;
  }
  if (recursive) {
    for (Node* child : node->children()) setPausedForTarget(child, true, paused);
  }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  setPausedForTarget(node, recursive, false);
}

// Entries waiting for compact() are left out; paused and disabled listeners count.
size_t EventDispatcher::listenerCount() const {
  return static_cast<size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                           [](const Registration& r) { return !r.removed; }));
}

// Erasing may drop the last reference to a listener. With nested dispatches only the outermost
// one, back at depth 0, gets past the check.
void EventDispatcher::compact() {
  if (dispatchDepth_ > 0) return;
  std::erase_if(registrations_, [](const Registration& r) { return r.removed; });
}

void EventDispatcher::collectSceneGraphOrder(Node* node, std::vector<Node*>& order) const {
  // The loop below stops at the first child that is not negative, so the children must be in z
  // order first. Children at -1, 0 and 2 give the order -1, node, 0, 2.
  node->sortAllChildren();
  const auto& children = node->children();
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i)
    collectSceneGraphOrder(children[i], order);
  order.push_back(node);
  for (; i < children.size(); ++i) collectSceneGraphOrder(children[i], order);
}

// Builds a snapshot in three groups: negative priorities, scene graph, positive priorities. A
// listener added by a callback is therefore not asked about the event under way.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Kind kind) {
  std::vector<EventListener*> before, after, graph;
  for (const Registration& registration : registrations_) {
    EventListener* listener = registration.listener.get();
    if (registration.removed || listener->kind_ != kind) continue;
    if (listener->node_) {
      graph.push_back(listener);
    } else {
      (listener->fixedPriority_ < 0 ? before : after).push_back(listener);
    }
  }
  const auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->fixedPriority_ < b->fixedPriority_;
  };
  // Stable, so listeners of equal priority are asked in the order they were added.
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);

  std::vector<RefPtr<EventListener>> ordered(before.begin(), before.end());
  Node* root = SceneManager::instance().runningScene();
  if (!graph.empty() && root) {
    // Drawing order: tree order, then global z; the last drawn is asked first. Nodes outside
    // the running scene are not on screen and are not asked.
    std::vector<Node*> drawOrder;
    collectSceneGraphOrder(root, drawOrder);
    std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const Node* a, const Node* b) {
      return a->globalZOrder() < b->globalZOrder();
    });
    // Position counted from the top: for a drawing order of A, B, C the ranks are C 0, B 1, A 2,
    // and sorting by rank asks C first. Listeners on one node share a rank and keep the order they
    // were added in.
    std::unordered_map<const Node*, size_t> rankFromTop;
    for (size_t i = 0; i < drawOrder.size(); ++i)
      rankFromTop[drawOrder[drawOrder.size() - 1 - i]] = i;
    std::vector<std::pair<size_t, EventListener*>> ranked;
    for (EventListener* listener : graph) {
      auto it = rankFromTop.find(listener->node_);
      if (it != rankFromTop.end()) ranked.emplace_back(it->second, listener);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ranked) ordered.emplace_back(entry.second);
  }
  ordered.insert(ordered.end(), after.begin(), after.end());
  return ordered;
}

// Asked again just before each callback, since an earlier callback in the same pass may have
// removed, paused or disabled the listener.
bool EventDispatcher::canFire(const EventListener& listener) {
  return listener.registered_ && !listener.paused_ && listener.enabled_;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, const Touch& touch) {
  if (!enabled_) {
    // A finger lifted during a transition frees its claims without telling anyone.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) dropClaims(touch.id);
    return;
  }
  ++dispatchDepth_;
  if (phase == TouchPhase::Began) {
    // The platform reused an id whose end never came: its old claimers hear a cancel.
    if (std::any_of(claims_.begin(), claims_.end(),
                    [&touch](const Claim& claim) { return claim.touchId == touch.id; }))
      deliverToClaimers(TouchPhase::Cancelled, touch);
    // No claim under this id is left here, because delivering the cancel has dropped them.
    beginTouch(touch);
  } else {
    deliverToClaimers(phase, touch);
  }
  --dispatchDepth_;
  compact();
}

void EventDispatcher::beginTouch(const Touch& touch) {
  // Held: a callback may remove listeners or their nodes.
  for (auto& held : orderedListeners(EventListener::Kind::Touch)) {
    auto* listener = static_cast<TouchListener*>(held.get());
    if (!canFire(*listener) || !listener->onTouchBegan) continue;
    // A copy: the callback may replace itself while it runs.
    const auto began = listener->onTouchBegan;
    Touch copy = touch;
    if (!began(copy)) continue;
    // A callback that removed its own listener gets no claim, since the removal has already
    // cleaned claims_. The touch is still swallowed if the listener swallows.
    if (listener->registered_) claims_.push_back({touch.id, listener});
    if (listener->isSwallowTouches()) break;
  }
}

// Copies the claimers first, because callbacks may change claims_ while the list is walked.
void EventDispatcher::deliverToClaimers(TouchPhase phase, const Touch& touch) {
  std::vector<RefPtr<TouchListener>> claimed;
  for (const Claim& claim : claims_) {
    if (claim.touchId == touch.id) claimed.push_back(claim.listener);
  }
  // Dropped before the callbacks run, so one that dispatches again finds this touch finished. A
  // claimer that is paused or disabled now loses its claim without hearing the end.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) dropClaims(touch.id);
  // Every claimer hears the rest of its touch: swallowing only decides who may claim.
  for (auto& listener : claimed) {
    if (!canFire(*listener)) continue;
    const auto callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                          : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                       : listener->onTouchCancelled;
    if (!callback) continue;
    Touch copy = touch;
    callback(copy);
  }
}

void EventDispatcher::dropClaims(int touchId) {
  std::erase_if(claims_, [touchId](const Claim& claim) { return claim.touchId == touchId; });
}

// Keys have no claims or swallowing: each keyboard listener able to fire hears the key, and a
// release is delivered whether or not its press was.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
  if (!enabled_) return;
  ++dispatchDepth_;
  for (auto& held : orderedListeners(EventListener::Kind::Keyboard)) {
    auto* listener = static_cast<KeyboardListener*>(held.get());
    if (!canFire(*listener)) continue;
    const auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
    if (callback) callback(key);
  }
  --dispatchDepth_;
  compact();
}

}  // namespace engine
