/*
 * Gathers what a static Java call needs in order: the thread's environment, the class from the
 * cache, then the method id. Each step needs the one before, and found is set only after all
 * three.
 */
#include "engine/services/JniStaticMethod.h"

#include "engine/base/Log.h"
#include "engine/services/JniClassCache.h"
#include "engine/services/JniVm.h"

namespace engine {

JniStaticMethod JniStaticMethod::find(const char* className, const char* methodName,
                                      const char* signature) {
  JniStaticMethod result;
  result.env = JniVm::currentEnv();
  if (!result.env) {
    logMessage(LogPriority::Warn, "jni", "no Java VM to call %s.%s", className, methodName);
    return result;
  }
  result.classRef = JniClassCache::instance().find(result.env, className);
  // The cache has already logged why the class is missing.
  if (!result.classRef) return result;
  result.method = result.env->GetStaticMethodID(result.classRef, methodName, signature);
  if (!result.method) {
    result.env->ExceptionClear();
    logMessage(LogPriority::Error, "jni", "cannot find static method %s.%s%s", className,
               methodName, signature);
    return result;
  }
  result.found = true;
  return result;
}

}  // namespace engine
