// The native methods of the Java class engine.android.EngineSurface, which the platform's
// surface calls on the thread that runs the game loop.
#include <jni.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/android/EngineSurface.h"
#include "engine/scene/SceneManager.h"

// The game's library defines it: it creates the application object that the first surface
// launches. Weak, so the engine links without a game.
extern "C" [[gnu::weak]] void gameApplicationInit(JNIEnv* environment);

namespace {

// The one surface behind the native methods, which are static in Java and bring no object along.
// It is built on first use and lasts as long as the process, so the launch outlives any single
// Java surface.
engine::EngineSurface& surface() {
  static engine::EngineSurface instance;
  return instance;
}

// Android hands over every pointer of a move or a cancel at once, as parallel arrays.
std::vector<engine::EngineSurface::TouchPoint> touchPoints(JNIEnv* env, jintArray ids,
                                                           jfloatArray xs, jfloatArray ys) {
  // A missing array yields an empty list, with which touchesMoved and touchesCancelled do nothing.
  if (!ids || !xs || !ys) {
    engine::logMessage(engine::LogPriority::Error, "surface", "touches without their points");
    return {};
  }
  const jsize idCount = env->GetArrayLength(ids);
  const jsize xCount = env->GetArrayLength(xs);
  const jsize yCount = env->GetArrayLength(ys);
  // The shortest length keeps the reads below inside all three arrays, since a region past an
  // array's end raises a Java exception. Lengths of 3, 3 and 2 give two touches.
  const jsize count = std::min({idCount, xCount, yCount});
  if (xCount != idCount || yCount != idCount)
    engine::logMessage(engine::LogPriority::Warn, "surface",
                       "touch arrays of unequal lengths; taking the first %d", count);
  // The values are copied into vectors of our own, so no array elements have to be released back
  // to the JVM.
  std::vector<jint> idValues(static_cast<size_t>(count));
  std::vector<jfloat> xValues(static_cast<size_t>(count));
  std::vector<jfloat> yValues(static_cast<size_t>(count));
  env->GetIntArrayRegion(ids, 0, count, idValues.data());
  env->GetFloatArrayRegion(xs, 0, count, xValues.data());
  env->GetFloatArrayRegion(ys, 0, count, yValues.data());
  std::vector<engine::EngineSurface::TouchPoint> points;
  points.reserve(idValues.size());
  // The same index in each array describes one pointer.
  for (size_t i = 0; i < idValues.size(); ++i)
    points.push_back({idValues[i], {xValues[i], yValues[i]}});
  return points;
}

}  // namespace

extern "C" JNIEXPORT jboolean JNICALL Java_engine_android_EngineSurface_init(JNIEnv* env, jclass,
                                                                             jint width,
                                                                             jint height) {
  // A weak function that no library defines has a null address, hence the test before the call. It
  // must run before init, which launches the application it creates, and it is skipped once there
  // is one, so a recreated surface does not make a second.
  if (!engine::Application::instance() && gameApplicationInit) gameApplicationInit(env);
  const engine::Size pixels{static_cast<float>(width), static_cast<float>(height)};
  return surface().init(pixels) ? JNI_TRUE : JNI_FALSE;
}

// False covers a missing launch, a wrong thread and an ended main loop alike; the caller cannot
// tell them apart from the result.
extern "C" JNIEXPORT jboolean JNICALL Java_engine_android_EngineSurface_frame(JNIEnv*, jclass) {
  return surface().frame() ? JNI_TRUE : JNI_FALSE;
}

// Only stores the flag, so it can be set before init and takes effect with the next frame.
extern "C" JNIEXPORT void JNICALL
Java_engine_android_EngineSurface_setSteppedClock(JNIEnv*, jclass, jboolean stepped) {
  surface().setSteppedClock(stepped == JNI_TRUE);
}

// The same value by which a stepped frame advances the game.
extern "C" JNIEXPORT jdouble JNICALL Java_engine_android_EngineSurface_frameInterval(JNIEnv*,
                                                                                     jclass) {
  return engine::SceneManager::instance().frameInterval();
}

// Coordinates pass through unscaled, as surface pixels.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_touchBegan(JNIEnv*, jclass,
                                                                               jint id, jfloat x,
                                                                               jfloat y) {
  surface().touchBegan(id, {x, y});
}

// The arrays are read before the surface checks the launch and the thread, so a call it refuses
// may still log about its arrays.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_touchesMoved(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
  surface().touchesMoved(touchPoints(env, ids, xs, ys));
}

// The release of a touch that is not down is dropped by the surface.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_touchEnded(JNIEnv*, jclass,
                                                                               jint id, jfloat x,
                                                                               jfloat y) {
  surface().touchEnded(id, {x, y});
}

// Only the touches listed here are cancelled; a pause cancels the ones still down without a list.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_touchesCancelled(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
  surface().touchesCancelled(touchPoints(env, ids, xs, ys));
}

// A repeatCount of 0 is the first press. Repeats also return true, though the game does not hear
// them.
extern "C" JNIEXPORT jboolean JNICALL Java_engine_android_EngineSurface_keyDown(JNIEnv*, jclass,
                                                                                jint keyCode,
                                                                                jint repeatCount) {
  return surface().keyDown(keyCode, repeatCount) ? JNI_TRUE : JNI_FALSE;
}

// True for a key the engine uses even when its press was never heard: the release is swallowed,
// not handed back to the platform.
extern "C" JNIEXPORT jboolean JNICALL Java_engine_android_EngineSurface_keyUp(JNIEnv*, jclass,
                                                                              jint keyCode) {
  return surface().keyUp(keyCode) ? JNI_TRUE : JNI_FALSE;
}

// Leaves the shared surface alone and depends on the key code only, so it can answer on any
// thread. It may be true for a key that keyDown still refuses because nothing has launched.
extern "C" JNIEXPORT jboolean JNICALL Java_engine_android_EngineSurface_takesKey(JNIEnv*, jclass,
                                                                                 jint keyCode) {
  return engine::EngineSurface::takesKey(keyCode) ? JNI_TRUE : JNI_FALSE;
}

// Called off the game loop's thread it is logged and dropped, and the game goes on as if not
// paused.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_pause(JNIEnv*, jclass) {
  surface().pause();
}

// Does nothing without an earlier pause, so a platform that also reports a resume at the first
// showing does no harm.
extern "C" JNIEXPORT void JNICALL Java_engine_android_EngineSurface_resume(JNIEnv*, jclass) {
  surface().resume();
}
