#pragma once

#include <jni.h>

namespace engine {

// The Java VM this library was loaded into (cached by JNI_OnLoad, which the engine defines)
// and a JNI environment for the calling thread.
class JniVm {
 public:
  // False when no Java VM loaded the library (the desktop runner, plain tests): the game then
  // routes its platform messages elsewhere.
  static bool isAvailable();
  static JavaVM* vm();

  // The calling thread's environment. A thread Java did not start is attached (as a daemon,
  // so engine workers never hold up the VM's exit) and detached again when it ends. Null
  // without a VM or when attaching fails (logged).
  static JNIEnv* currentEnv();

  // What JNI_OnLoad and JNI_OnUnload do: cache the VM and resolve the preloaded classes on
  // the loading thread, whose class loader is the application's.
  static jint onLoad(JavaVM* vm);
  static void onUnload(JavaVM* vm);
};

}  // namespace engine
