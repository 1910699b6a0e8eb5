/*
 * Pins down when reference-counted nodes die and what weak handles report at each stage. A factory
 * object starts out held by the autorelease pool, so the tests drain the pool first and then drop
 * the owning RefPtr, which makes the moment of destruction exact. The teardown cases run a
 * callback from inside a destructor to look at handles while the object is half destroyed.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using RefTest = EngineFixture;

// Runs its words when it is destroyed, as a member's or a child's destructor would.
struct LastWords {
  std::function<void()> say;
  ~LastWords() {
    if (say) say();
  }
};

// A node of a derived class with a member of its own, destroyed after its own destructor.
class Watched : public Node {
 public:
  static Watched* create() {
    auto* node = new Watched();
    node->autorelease();
    return node;
  }
  // Destroyed before the Node destructor begins, so the callback runs while the base part is still
  // whole.
  LastWords lastWords;
};

TEST_F(RefTest, FactoryObjectsLiveUntilThePoolDrains) {
  WeakHandle<Node> weak = Node::create();
  ASSERT_TRUE(weak);
  AutoreleasePool::instance().drain();
  EXPECT_FALSE(weak);
}

TEST_F(RefTest, WeakHandleFollowsTheLastOwner) {
  RefPtr<Node> owner = Node::create();
  WeakHandle<Node> weak = owner.get();
  AutoreleasePool::instance().drain();
  EXPECT_EQ(weak.get(), owner.get());
  Node* child = Node::create();
  WeakHandle<Node> weakChild = child;
  owner->addChild(child);
  // The pool lets go of the child here and leaves the parent as its owner, so resetting the parent
  // must destroy both.
  AutoreleasePool::instance().drain();
  owner.reset();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(weakChild);
}

TEST_F(RefTest, WeakHandlesReadNullOnceTeardownBegins) {
  struct Case {
    const char* name;
    std::function<void(Watched* dying, std::optional<bool>& answered)> arrange;
  };
  const Case cases[] = {
      {"a member looks its owner up through a handle taken before",
       [](Watched* dying, std::optional<bool>& answered) {
         WeakHandle<Watched> handle = dying;
         dying->lastWords.say = [handle, &answered] { answered = handle.get() != nullptr; };
       }},
      {"a member takes a first handle to its owner",
       [](Watched* dying, std::optional<bool>& answered) {
         dying->lastWords.say = [dying, &answered] {
           answered = WeakHandle<Watched>(dying).get() != nullptr;
         };
       }},
      {"a child looks its parent up while the base destructor releases it",
       [](Watched* dying, std::optional<bool>& answered) {
         Watched* child = Watched::create();
         dying->addChild(child);
         WeakHandle<Watched> parent = dying;
         child->lastWords.say = [parent, &answered] { answered = parent.get() != nullptr; };
       }},
  };
  for (const Case& teardown : cases) {
    SCOPED_TRACE(teardown.name);
    RefPtr<Watched> owner = Watched::create();
    // Stays empty unless the callback runs, so a destructor that never fires fails the check just
    // as a non-null handle does.
    std::optional<bool> answered;
    teardown.arrange(owner.get(), answered);
    AutoreleasePool::instance().drain();
    owner.reset();
    EXPECT_EQ(answered, std::optional(false));
  }
}

}  // namespace
}  // namespace engine
