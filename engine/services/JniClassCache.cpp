/*
 * Looks a class up in the map first and asks the VM only on a miss, keeping a global reference for
 * later calls from any thread. One mutex guards the names and the map.
 */
#include "engine/services/JniClassCache.h"

#include "engine/base/Log.h"
#include "engine/services/JniLocalRef.h"

namespace engine {

JniClassCache& JniClassCache::instance() {
  static JniClassCache cache;
  return cache;
}

void JniClassCache::preload(std::string name) {
  std::lock_guard lock(mutex_);
  preloaded_.push_back(std::move(name));
}

void JniClassCache::resolvePreloaded(JNIEnv* env) {
  std::vector<std::string> names;
  {
    std::lock_guard lock(mutex_);
    // Copied, because find takes the same mutex, which cannot be locked twice by one thread.
    names = preloaded_;
  }
  for (const std::string& name : names) find(env, name);
}

jclass JniClassCache::find(JNIEnv* env, const std::string& name) {
  if (jclass found = cached(name)) return found;
  return load(env, name);
}

jclass JniClassCache::cached(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

// FindClass runs without the lock: it may initialise the class, whose static code may call
// back into native code that looks up classes too.
jclass JniClassCache::load(JNIEnv* env, const std::string& name) {
  if (!env) return nullptr;
  JniLocalRef<jclass> local(env, env->FindClass(name.c_str()));
  if (!local) {
    // A failed FindClass leaves an exception pending, and most JNI calls are forbidden until it is
    // cleared.
    env->ExceptionClear();
    logMessage(LogPriority::Error, "jni", "cannot find class %s", name.c_str());
    return nullptr;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local.get()));
  if (!global) {
    env->ExceptionClear();
    logMessage(LogPriority::Error, "jni", "cannot keep class %s", name.c_str());
    return nullptr;
  }
  std::lock_guard lock(mutex_);
  auto [it, inserted] = classes_.emplace(name, global);
  // Two threads may load the same class at once. The first reference stays, the later one is
  // deleted, and both callers get the same one.
  if (!inserted) env->DeleteGlobalRef(global);
  return it->second;
}

void JniClassCache::releaseAll(JNIEnv* env) {
  std::lock_guard lock(mutex_);
  // Every jclass handed out earlier becomes invalid here.
  for (auto& [name, global] : classes_) env->DeleteGlobalRef(global);
  classes_.clear();
}

}  // namespace engine
