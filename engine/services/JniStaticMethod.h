#pragma once

#include <jni.h>

namespace engine {

// A static Java method found by class, name and signature, ready for the caller's
// env->CallStatic<Type>Method(classRef, method, ...). The class is the cache's global
// reference (never delete it); env belongs to the calling thread only.
struct JniStaticMethod {
  JNIEnv* env = nullptr;
  jclass classRef = nullptr;
  jmethodID method = nullptr;
  bool found = false;

  // Looks the method up for the calling thread, attaching it when Java did not start it.
  // A missing VM, class or method logs one line and returns found == false, with no Java
  // exception left pending.
  static JniStaticMethod find(const char* className, const char* methodName, const char* signature);
};

}  // namespace engine
