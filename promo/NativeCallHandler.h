#pragma once

#include <jni.h>

#include <string>

// One incoming platform message (a JSON envelope) parsed and dispatched; malformed text is
// reported on stderr and dropped. What the native entry does, callable without Java.
void handleNativeCall(const std::string& envelope);

// The native method "CPPNativeCallHandler" of the platform side's helper class. Must be
// called on the game loop thread.
extern "C" JNIEXPORT void JNICALL
Java_com_vexmorrow_TumbleberryGala_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env,
                                                                         jclass helperClass,
                                                                         jstring envelope);
