#pragma once

#include <jni.h>

// What the platform side calls once when it has loaded the game's library: creates the
// application object, which the engine then launches.
extern "C" void gameApplicationInit(JNIEnv* environment);
