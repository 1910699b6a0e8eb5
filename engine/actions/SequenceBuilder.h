#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Writes a timed script as one chain, so that it reads in the order it plays:
//   node->runAction(SequenceBuilder().wait(2).call(greet).run(bubble, grow).wait(3).build());
// Steps run where the sequence stands; a node named in run() that is gone by its step is
// skipped, so a script never reaches into a removed node.
class SequenceBuilder {
 public:
  using ActionMaker = std::function<Action*()>;

  SequenceBuilder& wait(double seconds);
  SequenceBuilder& call(std::function<void()> step);
  // Starts the action that make() gives on another node, without waiting for it. make() runs
  // at the step, so a repeated script starts a fresh action each time round.
  SequenceBuilder& run(Node* node, ActionMaker make);
  // An action of the sequence's own node, waited for before the next step.
  SequenceBuilder& then(FiniteTimeAction* action);

  Sequence* build() const;
  // The script over and over until the node's actions are stopped.
  RepeatForever* forever() const;

 private:
  std::vector<RefPtr<FiniteTimeAction>> steps_;
};

}  // namespace engine
