#pragma once

#include <cassert>
#include <memory>
#include <utility>

namespace engine {

// Intrusive reference count shared by nodes, actions and textures. Objects start with one
// reference; autorelease() hands that reference to the pool, which drops it at frame end.
// Only the last release() destroys an object.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++referenceCount_; }
  void release();
  Ref* autorelease();
  unsigned referenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  template <class T>
  friend class WeakHandle;
  struct Anchor {
    Ref* object;
  };
  const std::shared_ptr<Anchor>& anchor();

  unsigned referenceCount_ = 1;
  std::shared_ptr<Anchor> anchor_;
};

// Owning pointer that retains what it holds.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~RefPtr() { reset(); }
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  void reset() {
    if (auto* old = std::exchange(object_, nullptr)) old->release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const RefPtr& other) const { return object_ == other.object_; }

 private:
  T* object_ = nullptr;
};

// Non-owning handle that reads null from the moment its object's teardown begins; for
// anything that may outlive what it points at (callbacks, completions, registries).
template <class T>
class WeakHandle {
 public:
  WeakHandle() = default;
  WeakHandle(T* object) {  // NOLINT: implicit on purpose
    if (object) anchor_ = static_cast<Ref*>(object)->anchor();
  }
  T* get() const { return anchor_ && anchor_->object ? static_cast<T*>(anchor_->object) : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool expired() const { return get() == nullptr; }

 private:
  std::shared_ptr<Ref::Anchor> anchor_;
};

}  // namespace engine
