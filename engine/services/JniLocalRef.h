#pragma once

#include <jni.h>

#include <utility>

namespace engine {

// Owns one JNI local reference and deletes it when it goes out of scope. Local references
// are only freed when a native call returns to Java, so a thread the engine attached (which
// never returns) or a long loop would otherwise fill the VM's local reference table.
template <typename T>
class JniLocalRef {
 public:
  JniLocalRef() = default;
  JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~JniLocalRef() { reset(); }

  JniLocalRef(JniLocalRef&& other) noexcept
      : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  JniLocalRef& operator=(JniLocalRef&& other) noexcept {
    if (this != &other) {
      reset();
      env_ = other.env_;
      ref_ = std::exchange(other.ref_, nullptr);
    }
    return *this;
  }
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;

  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

  // Hands the reference over, e.g. as a native method's return value.
  T release() { return std::exchange(ref_, nullptr); }

  void reset() {
    if (ref_ && env_) env_->DeleteLocalRef(ref_);
    ref_ = nullptr;
  }

 private:
  JNIEnv* env_ = nullptr;
  T ref_ = nullptr;
};

}  // namespace engine
