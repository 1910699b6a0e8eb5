#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using RefTest = EngineFixture;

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
  AutoreleasePool::instance().drain();
  owner.reset();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(weakChild);
}

}  // namespace
}  // namespace engine
