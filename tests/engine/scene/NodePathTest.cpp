/*
 * Checks lookups that walk down a node tree one direct child per step, by name or by tag. The
 * fixture builds a four-level chain plus a decoy branch that repeats one name and tag deeper down,
 * so a search through all descendants would be caught.
 */
#include "engine/scene/NodePath.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class NodePathTest : public EngineFixture {
 protected:
  // root -> mainBodyBone(16) -> headBone(17) -> Bone_1(48) -> lenz_8(5), and a sibling
  // that carries a deeper node of the same name, which must not be found from the root.
  void SetUp() override {
    EngineFixture::SetUp();
    root = Node::create();
    Node* parent = root.get();
    for (auto [name, tag] : {std::pair{"mainBodyBone", 16}, std::pair{"headBone", 17},
                             std::pair{"Bone_1", 48}, std::pair{"lenz_8", 5}}) {
      Node* child = Node::create();
      child->setName(name);
      child->setTag(tag);
      parent->addChild(child);
      parent = child;
    }
    leaf = parent;
    Node* decoy = Node::create();
    Node* deepHead = Node::create();
    deepHead->setName("headBone");
    deepHead->setTag(17);
    decoy->addChild(deepHead);
    root->addChild(decoy);
  }

  // The tree is in no scene, so this reference is what keeps it alive; leaf is a plain pointer
  // into it.
  RefPtr<Node> root;
  Node* leaf = nullptr;
};

TEST_F(NodePathTest, FollowsDirectChildrenByNameOrTag) {
  EXPECT_EQ(findNodeByNamePath(root.get(), {"mainBodyBone", "headBone", "Bone_1", "lenz_8"}), leaf);
  EXPECT_EQ(findNodeByTagPath(root.get(), {16, 17, 48}), leaf->parent());
  // An empty path takes no step and gives the root itself.
  EXPECT_EQ(findNodeByNamePath(root.get(), {}), root.get());
}

TEST_F(NodePathTest, AMissingStepGivesNullAndNamesTheStep) {
  struct Case {
    Node* found;
    const char* logged;
  };
  // The recorder must exist before the array below, because the lookups run and log while the
  // array is being initialised.
  LogRecorder log;
  const Case cases[] = {
      {findNodeByNamePath(root.get(), {"headBone", "Bone_1"}), "headBone at step 1"},
      {findNodeByNamePath(root.get(), {"mainBodyBone", "neck", "lenz_8"}), "neck at step 2"},
      {findNodeByTagPath(root.get(), {16, 17, 99}), "99 at step 3 of 16/17/99"},
      {findNodeByTagPath(nullptr, {16}), "the root is null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.found, nullptr) << c.logged;
    EXPECT_TRUE(log.contains(c.logged)) << c.logged;
  }
  // Four failed lookups, one line each.
  EXPECT_EQ(log.lines().size(), 4u);
}

}  // namespace
}  // namespace engine
