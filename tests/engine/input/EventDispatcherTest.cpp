/*
 * Sends touches and keys through the scene manager and checks which listeners hear them and in
 * what order, mostly by comparing a shared journal. Negative fixed priorities are asked before the
 * scene graph and positive ones after it; within the graph the topmost drawn node goes first. A
 * listener claims a touch by returning true from began, which brings it the later phases, and a
 * swallowing claim hides the touch from those behind it. Taking the journal also empties it, so an
 * expectation covers what happened since the previous one.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/TouchTestSupport.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class EventDispatcherTest : public EngineFixture {
 protected:
  // A node on the given parent with a journaling listener at scene-graph priority.
  Node* listenedNode(Node* parent, const std::string& name, int localZ = 0, bool claims = false,
                     bool swallows = true) {
    Node* node = Node::create();
    parent->addChild(node, localZ);
    listen(node, name, claims, swallows);
    return node;
  }
  TouchListener* listen(Node* node, const std::string& name, bool claims = false,
                        bool swallows = true) {
    TouchListener* listener = journalingListener(journal, name, claims, swallows);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
  }
  TouchListener* listenFixed(int priority, const std::string& name, bool claims = false,
                             bool swallows = true) {
    TouchListener* listener = journalingListener(journal, name, claims, swallows);
    dispatcher().addEventListenerWithFixedPriority(listener, priority);
    return listener;
  }
  Journal takeJournal() { return std::exchange(journal, {}); }

  // The listeners capture this by reference, so it has to outlive every dispatch to them.
  Journal journal;
};

TEST_F(EventDispatcherTest, TopmostDrawnIsAskedFirstBetweenFixedPriorities) {
  Scene* scene = runScene();
  listenFixed(3, "fixed 3");
  listenFixed(-1, "fixed -1");
  Node* a = listenedNode(scene, "a");
  listenedNode(scene, "b", 1);  // drawn after c, which arrives later but has a lower z
  listenedNode(scene, "c");
  Node* aBelow = listenedNode(a, "a below", -1);
  listenedNode(a, "a above", 2);
  // Deep in the tree but lifted above everything by global z.
  listenedNode(aBelow, "lifted")->setGlobalZOrder(1);
  // Registered late and out of order, so the result shows sorting by priority and not by time of
  // registration.
  listenFixed(1, "fixed 1");
  listenFixed(-5, "fixed -5");

  touch(TouchPhase::Began, {10, 10});
  // From back to front the nodes are drawn as a below (-1), a, a above (2), c (0, added after a),
  // b (1), lifted (global 1). The middle of the list is that order reversed, with -5 and -1 ahead
  // of it and 1 and 3 behind.
  EXPECT_EQ(takeJournal(), (Journal{"fixed -5 began", "fixed -1 began", "lifted began", "b began",
                                    "c began", "a above began", "a began", "a below began",
                                    "fixed 1 began", "fixed 3 began"}));
}

TEST_F(EventDispatcherTest, ClaimedTouchesFollowTheirClaimersAndSwallowingStopsTheRest) {
  Scene* scene = runScene();
  listenedNode(scene, "bottom", 0, true, true);
  listenedNode(scene, "sharing", 1, true, false);
  // It returns false from began, so its swallow flag has no effect and the touch goes on to the
  // nodes below.
  listenedNode(scene, "declining", 2, false, true);

  touch(TouchPhase::Began, {1, 1});
  touch(TouchPhase::Moved, {2, 2});
  touch(TouchPhase::Ended, {2, 2});
  // A decliner hears only began; a claimer that does not swallow lets the next one claim.
  EXPECT_EQ(takeJournal(),
            (Journal{"declining began", "sharing began", "bottom began", "sharing moved",
                     "bottom moved", "sharing ended", "bottom ended"}));

  // Priority -1 comes before the whole scene graph, so this one claim silences all three nodes,
  // for the cancel as well as the began.
  listenFixed(-1, "swallowing", true, true);
  touch(TouchPhase::Began, {1, 1});
  touch(TouchPhase::Cancelled, {1, 1});
  EXPECT_EQ(takeJournal(), (Journal{"swallowing began", "swallowing cancelled"}));
}

TEST_F(EventDispatcherTest, EveryClaimerHearsTheEndEvenIfOneStartsSwallowing) {
  TouchListener* first = listenFixed(-2, "first", true, false);
  listenFixed(-1, "second", true, true);
  touch(TouchPhase::Began, {1, 1});
  // Changed after both have claimed. Swallowing decides who may still claim during began; the end
  // goes to the claimers already recorded.
  first->setSwallowTouches(true);
  touch(TouchPhase::Ended, {1, 1});
  EXPECT_EQ(takeJournal(), (Journal{"first began", "second began", "first ended", "second ended"}));
}

TEST_F(EventDispatcherTest, ReusedTouchIdCancelsTheStaleClaim) {
  listenFixed(-1, "claimer", true, true);
  touch(TouchPhase::Began, {1, 1});
  touch(TouchPhase::Began, {5, 5});  // the end of the first never arrived
  touch(TouchPhase::Ended, {5, 5});
  // Both began calls use the default id 0. The old claim is cancelled before the new began is
  // delivered, so the listener never holds two touches with one id.
  EXPECT_EQ(takeJournal(),
            (Journal{"claimer began", "claimer cancelled", "claimer began", "claimer ended"}));
}

TEST_F(EventDispatcherTest, ListenersChangedDuringATouchAreSafe) {
  Scene* scene = runScene();
  Node* top = listenedNode(scene, "top", 3, true, false);
  Node* middle = listenedNode(scene, "middle", 2);
  listenedNode(scene, "bottom", 1);
  TouchListener* self = TouchListener::create();
  // Owned here because it is registered during the touch, after the pool has been drained.
  RefPtr<TouchListener> added = journalingListener(journal, "added", false, true);
  // Asked first; during began it removes itself, drops the next listener's node and adds one.
  self->onTouchBegan = [&](Touch&) {
    journal.push_back("self began");
    // The lines after this one still use the closure's captures, so the listener has to stay alive
    // until its callback returns.
    dispatcher().removeEventListener(self);
    middle->removeFromParent();
    dispatcher().addEventListenerWithFixedPriority(added.get(), 1);
    return true;
  };
  self->onTouchEnded = [&](Touch&) { journal.push_back("self ended"); };
  dispatcher().addEventListenerWithFixedPriority(self, -1);
  stepFrames(1);  // drain the pool, so removing the node destroys it

  touch(TouchPhase::Began, {1, 1});
  // A claimer removed in the middle of its touch hears nothing more.
  dispatcher().removeEventListenersForTarget(top, false);
  touch(TouchPhase::Ended, {1, 1});
  // Self claimed the touch but is no longer registered, so it hears no end. Middle lost its node
  // before its turn, and added, registered in the middle of the dispatch, has to wait for the next
  // touch.
  EXPECT_EQ(takeJournal(), (Journal{"self began", "top began", "bottom began"}));

  touch(TouchPhase::Began, {1, 1});
  // Self, top and middle are gone by now. Added takes part at fixed priority 1, so it comes after
  // the scene graph.
  EXPECT_EQ(takeJournal(), (Journal{"bottom began", "added began"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingTheNextOneInsideACallback) {
  Scene* scene = runScene();
  // Captured by reference and assigned after first is registered; the callback reads it when the
  // touch arrives.
  TouchListener* next = nullptr;
  TouchListener* first = journalingListener(journal, "first", false, true);
  first->onTouchBegan = [&](Touch&) {
    journal.push_back("first began");
    dispatcher().removeEventListener(next);
    return false;
  };
  // The argument is evaluated before the call, so the node's journaling listener is registered
  // ahead of first, and the two are asked in that order.
  dispatcher().addEventListenerWithSceneGraphPriority(first, listenedNode(scene, "own", 2));
  next = listen(listenedNode(scene, "lower", 1), "next");
  touch(TouchPhase::Began, {1, 1});
  // Next is removed before its turn and leaves no entry, while the other listener on the same node
  // still fires.
  EXPECT_EQ(takeJournal(), (Journal{"own began", "first began", "lower began"}));
}

TEST_F(EventDispatcherTest, PausedRemovedAndOffStageNodesNeverFire) {
  Scene* scene = runScene();
  // Owning pointers keep the nodes alive while they have no parent.
  RefPtr<Node> paused = listenedNode(scene, "paused");
  RefPtr<Node> detached = listenedNode(scene, "detached");
  RefPtr<Node> cleaned = listenedNode(scene, "cleaned");
  RefPtr<Node> offStage = Node::create();
  listen(offStage.get(), "off stage");
  paused->pause();
  // Passing false keeps the node's listener for when it returns to the stage; passing true drops
  // it, which is why cleaned stays silent after being added back.
  detached->removeFromParent(false);
  cleaned->removeFromParent(true);
  // Added while its node is paused: it waits for the node to resume.
  listen(paused.get(), "late");
  touch(TouchPhase::Began, {1, 1});
  EXPECT_EQ(takeJournal(), Journal{});

  paused->resume();
  scene->addChild(detached.get());
  scene->addChild(cleaned.get());
  touch(TouchPhase::Began, {1, 1});
  // Detached was added back after paused, so it is now drawn on top and asked first. Paused and
  // late sit on one node and go in order of registration.
  EXPECT_EQ(takeJournal(), (Journal{"detached began", "paused began", "late began"}));

  const size_t before = dispatcher().listenerCount();
  // Removed without cleanup, so that the fall in the count comes from the node's destruction and
  // not from its removal.
  detached->removeFromParent(false);
  // The pool must give up any share it holds before the reset below can destroy the node.
  AutoreleasePool::instance().drain();
  detached.reset();
  EXPECT_EQ(dispatcher().listenerCount(), before - 1) << "a destroyed node drops its listeners";
}

TEST_F(EventDispatcherTest, BadRegistrationsAreLoggedAndIgnored) {
  LogRecorder log;
  TouchListener* listener = listenFixed(-1, "once", true);
  dispatcher().addEventListenerWithFixedPriority(listener, -2);
  dispatcher().addEventListenerWithFixedPriority(TouchListener::create(), 0);
  dispatcher().addEventListenerWithSceneGraphPriority(TouchListener::create(), nullptr);
  dispatcher().addEventListenerWithSceneGraphPriority(nullptr, runScene());
  EXPECT_EQ(dispatcher().listenerCount(), 1u);
  // One line for each bad call: registering a listener twice, fixed priority 0, a null node and a
  // null listener.
  EXPECT_EQ(log.lines().size(), 4u);
  tap({1, 1});
  EXPECT_EQ(takeJournal(), (Journal{"once began", "once ended"}));
}

TEST_F(EventDispatcherTest, NothingIsDispatchedDuringASceneTransition) {
  runScene();
  listenFixed(-1, "fixed", true);
  touch(TouchPhase::Began, {1, 1});
  SceneManager::instance().replaceSceneWithFade(Scene::create(), 0.5f);
  stepFrames(1);
  touch(TouchPhase::Ended, {1, 1});
  // A whole new tap inside the fade is dropped as well, not kept for later.
  tap({2, 2});
  SceneManager::instance().handleKey(KeyCode::Back, true);
  EXPECT_EQ(takeJournal(), Journal{"fixed began"});

  // Enough frames for the half-second fade to finish, after which touches are dispatched again.
  stepFrames(20);
  tap({3, 3});
  // The finger lifted during the fade left no claim behind to cancel.
  EXPECT_EQ(takeJournal(), (Journal{"fixed began", "fixed ended"}));
}

// Records key callbacks in order, with true for a press and false for a release.
class KeyLayer : public Layer {
 public:
  static KeyLayer* create() {
    auto* layer = new KeyLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void onKeyPressed(KeyCode key) override { keys.push_back({key, true}); }
  void onKeyReleased(KeyCode key) override { keys.push_back({key, false}); }
  std::vector<std::pair<KeyCode, bool>> keys;
};

TEST_F(EventDispatcherTest, KeysReachLayersAndBackIsEscape) {
  static_assert(KeyCode::Back == KeyCode::Escape);
  // Backspace has a value of its own next to Escape, so a key meant to delete text is not taken
  // for Back.
  static_assert(static_cast<int>(KeyCode::Backspace) == static_cast<int>(KeyCode::Escape) + 1);
  KeyLayer* layer = KeyLayer::create();
  // Enabled before the layer is on stage; keys reach it once it belongs to the running scene.
  layer->setKeyboardEnabled(true);
  runScene()->addChild(layer);
  SceneManager::instance().handleKey(KeyCode::Back, true);
  SceneManager::instance().handleKey(KeyCode::Backspace, false);
  const std::vector<std::pair<KeyCode, bool>> expected = {{KeyCode::Escape, true},
                                                          {KeyCode::Backspace, false}};
  EXPECT_EQ(layer->keys, expected);

  layer->keys.clear();
  // The layer's keyboard registration goes with the rest, so Back no longer reaches it although
  // the layer is still on stage.
  dispatcher().removeAllEventListeners();
  SceneManager::instance().handleKey(KeyCode::Back, true);
  EXPECT_TRUE(layer->keys.empty());
  EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
