#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {
  assert(referenceCount_ == 0 && "a Ref is destroyed only by its last release()");
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release() of an object that is already gone");
  if (--referenceCount_ > 0) return;
  // Here, not in ~Ref: by then the derived destructors have run and a handle would answer.
  if (anchor_) anchor_->object = nullptr;
  delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

const std::shared_ptr<Ref::Anchor>& Ref::anchor() {
  // An object in teardown has no references left: a handle first taken then reads null.
  if (!anchor_) anchor_ = std::make_shared<Anchor>(Anchor{referenceCount_ > 0 ? this : nullptr});
  return anchor_;
}

}  // namespace engine
