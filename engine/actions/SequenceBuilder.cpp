/*
 * Turns each chained call into an action and hands the list to a Sequence. Waits, calls and runs
 * all go through then(), whose references keep the steps alive until the sequence takes them.
 */
#include "engine/actions/SequenceBuilder.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/scene/Node.h"

namespace engine {

SequenceBuilder& SequenceBuilder::wait(double seconds) {
  return then(DelayTime::create(seconds));
}

SequenceBuilder& SequenceBuilder::call(std::function<void()> step) {
  return then(CallFunc::create(std::move(step)));
}

SequenceBuilder& SequenceBuilder::run(Node* node, ActionMaker make) {
  // The step may come long after the script was written, so the closure holds the node weakly and
  // looks it up again before calling make().
  WeakHandle<Node> handle = node;
  return call([handle, make = std::move(make)] {
    if (Node* target = handle.get()) target->runAction(make());
  });
}

SequenceBuilder& SequenceBuilder::then(FiniteTimeAction* action) {
  steps_.emplace_back(action);
  return *this;
}

Sequence* SequenceBuilder::build() const {
  std::vector<FiniteTimeAction*> actions;
  actions.reserve(steps_.size());
  for (const RefPtr<FiniteTimeAction>& step : steps_) actions.push_back(step.get());
  return Sequence::create(std::move(actions));
}

RepeatForever* SequenceBuilder::forever() const {
  return RepeatForever::create(build());
}

}  // namespace engine
