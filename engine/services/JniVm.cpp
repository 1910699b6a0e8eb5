/*
 * Keeps the process's Java VM in one atomic pointer and hands each thread its JNI environment.
 * JNI_OnLoad must run first to set the pointer; until then, and after JNI_OnUnload, currentEnv()
 * gives null. A native thread is attached on its first request and marked through a pthread key,
 * whose destructor undoes the attachment.
 */
#include "engine/services/JniVm.h"

#include <pthread.h>

#include <atomic>

#include "engine/base/Log.h"
#include "engine/services/JniClassCache.h"

namespace engine {

namespace {

std::atomic<JavaVM*> loadedVm{nullptr};

// A thread the engine attached holds the VM under this key; the key's destructor runs as the
// thread ends and detaches it, which the VM requires of every attached thread.
void detachEndingThread(void* vm) {
  static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

// The static initializer creates the key once, even when several threads arrive together, and a
// failure is remembered rather than tried again.
pthread_key_t* detachKey() {
  static pthread_key_t key;
  static const bool created = pthread_key_create(&key, detachEndingThread) == 0;
  if (!created) return nullptr;
  return &key;
}

// Android's jni.h declares the first parameter as JNIEnv**, the JDK's as void**, hence the two
// calls.
jint attachAsDaemon(JavaVM* vm, JNIEnv** env) {
  JavaVMAttachArgs args{JNI_VERSION_1_6, nullptr, nullptr};
#if defined(__ANDROID__)
  return vm->AttachCurrentThreadAsDaemon(env, &args);
#else
  return vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(env), &args);
#endif
}

}  // namespace

bool JniVm::isAvailable() {
  return loadedVm.load() != nullptr;
}

JavaVM* JniVm::vm() {
  return loadedVm.load();
}

JNIEnv* JniVm::currentEnv() {
  JavaVM* vm = loadedVm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  // Threads Java started and those attached earlier leave here, so a thread is attached just once
  // and Java's own threads never get the detaching key.
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    logMessage(LogPriority::Error, "jni", "cannot get an environment (error %d)", status);
    return nullptr;
  }
  // Fetched before attaching, so that no thread is attached without a key to detach it by.
  pthread_key_t* key = detachKey();
  if (!key) {
    logMessage(LogPriority::Error, "jni", "cannot attach a thread: no thread key for detaching");
    return nullptr;
  }
  const jint attached = attachAsDaemon(vm, &env);
  if (attached != JNI_OK || !env) {
    logMessage(LogPriority::Error, "jni", "cannot attach the thread (error %d)", attached);
    return nullptr;
  }
  // The key's destructor runs only for threads with a non-null value, so this is what arranges the
  // detaching.
  pthread_setspecific(*key, vm);
  return env;
}

jint JniVm::onLoad(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    // Returning JNI_ERR makes the VM refuse to load the library.
    logMessage(LogPriority::Error, "jni", "the Java VM does not offer JNI 1.6");
    return JNI_ERR;
  }
  // Stored before the classes are resolved, so currentEnv() already works during that step.
  loadedVm.store(vm);
  JniClassCache::instance().resolvePreloaded(env);
  return JNI_VERSION_1_6;
}

void JniVm::onUnload(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    JniClassCache::instance().releaseAll(env);
  }
  // Cleared last, so the VM can still be reached while the class cache lets go of its classes.
  loadedVm.store(nullptr);
}

}  // namespace engine

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  return engine::JniVm::onLoad(vm);
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
  engine::JniVm::onUnload(vm);
}
