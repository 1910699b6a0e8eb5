#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() {
  if (anchor_) anchor_->object = nullptr;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release() of an object that is already gone");
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

const std::shared_ptr<Ref::Anchor>& Ref::anchor() {
  if (!anchor_) anchor_ = std::make_shared<Anchor>(Anchor{this});
  return anchor_;
}

}  // namespace engine
