#pragma once

#include <jni.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Global references to Java classes by name ("com/example/Bridge"). The names registered
// before load are resolved by JNI_OnLoad on the loading thread, whose class loader knows the
// application's classes; a thread the engine attached later sees only the system class
// loader, so FindClass there would miss them. Thread-safe.
class JniClassCache {
 public:
  static JniClassCache& instance();

  // Registers a class to resolve at load (see JniClassPreload).
  void preload(std::string name);
  void resolvePreloaded(JNIEnv* env);

  // The cached class, or else FindClass with the calling thread's class loader, cached when
  // found. Null (logged, the Java exception cleared) when the class cannot be found. The
  // reference is global and owned by the cache: never delete it.
  jclass find(JNIEnv* env, const std::string& name);

  // Drops every global reference (library unload).
  void releaseAll(JNIEnv* env);

 private:
  JniClassCache() = default;
  jclass cached(const std::string& name);
  jclass load(JNIEnv* env, const std::string& name);

  std::mutex mutex_;
  std::vector<std::string> preloaded_;
  std::unordered_map<std::string, jclass> classes_;
};

}  // namespace engine
