/*
 * Holds a callback and calls it when executed; an empty one is skipped.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
  return autoreleased(new CallFunc(std::move(callback)));
}

void CallFunc::execute() {
  if (callback_) callback_();
}

}  // namespace engine
