// The native half of the JNI round trip: a test library that links the engine and answers
// jnitest.Bridge through the engine's JNI support alone, so the Java side can check every
// message it gets back.
#include <jni.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/JniClassPreload.h"
#include "engine/services/JniLocalRef.h"
#include "engine/services/JniStaticMethod.h"
#include "engine/services/JniText.h"
#include "engine/services/JniVm.h"

namespace {

using namespace std::string_view_literals;
using engine::JniLocalRef;
using engine::JniStaticMethod;

constexpr const char* kBridge = "jnitest/Bridge";
constexpr const char* kRoundTrip = "jnitest/RoundTrip";
constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kTextToText = "(Ljava/lang/String;)Ljava/lang/String;";

const engine::JniClassPreload kBridgePreload{kBridge};

// RoundTrip.SENT as the UTF-8 bytes it must arrive as.
constexpr std::string_view kExpectedSent =
    "{\"text\":\"cr\u00e8me br\u00fbl\u00e9e \u86cb\u7cd5 \U0001F382\",\"nul\":\"a\0b\"}"sv;
constexpr std::string_view kReply = "g\u00e2teau \U0001F370 \u86cb\u7cd5"sv;

using Failures = std::vector<std::string>;

void send(std::string_view text, Failures& failures) {
  JniStaticMethod receive = JniStaticMethod::find(kBridge, "RecieveCppMessage", kTextToVoid);
  if (!receive.found) {
    failures.push_back("Bridge.RecieveCppMessage not found");
    return;
  }
  JniLocalRef<jstring> message = engine::utf8ToJstring(receive.env, text);
  receive.env->CallStaticVoidMethod(receive.classRef, receive.method, message.get());
  if (receive.env->ExceptionCheck()) {
    receive.env->ExceptionDescribe();
    failures.push_back("Bridge.RecieveCppMessage threw");
  }
}

void sendChecks(const char* what, const Failures& failures) {
  std::string summary = std::string(what) + " checks: ";
  if (failures.empty()) summary += "ok";
  for (const std::string& failure : failures) summary += failure + "; ";
  Failures sendFailures;
  send(summary, sendFailures);
}

std::string callUpper(std::string_view text, Failures& failures) {
  JniStaticMethod upper = JniStaticMethod::find(kRoundTrip, "upper", kTextToText);
  if (!upper.found) {
    failures.push_back("RoundTrip.upper not found");
    return {};
  }
  JniLocalRef<jstring> argument = engine::utf8ToJstring(upper.env, text);
  JniLocalRef<jstring> result(upper.env, static_cast<jstring>(upper.env->CallStaticObjectMethod(
                                             upper.classRef, upper.method, argument.get())));
  if (upper.env->ExceptionCheck()) {
    upper.env->ExceptionDescribe();
    failures.push_back("RoundTrip.upper threw");
    return {};
  }
  return engine::jstringToUtf8(upper.env, result.get());
}

// A lookup that must fail cleanly: not found, no pending exception, one log line.
void checkMissing(JNIEnv* env, const char* className, const char* methodName, Failures& failures) {
  engine::LogRecorder log;
  const JniStaticMethod missing = JniStaticMethod::find(className, methodName, "()V");
  const std::string what = std::string(className) + "." + methodName;
  if (missing.found) failures.push_back(what + " was found");
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    failures.push_back(what + " left a Java exception pending");
  }
  if (log.lines().size() != 1 || log.lines()[0].tag != "jni") {
    failures.push_back(what + " logged " + std::to_string(log.lines().size()) + " lines");
  }
}

// Runs before anything was looked up on the Java thread, so the bridge class can only come
// from the preload. An attached thread never returns to Java, so its local references would
// pile up without JniLocalRef; -Xcheck:jni reports it if they do.
void onFirstNativeThread() {
  Failures failures;
  JNIEnv* env = engine::JniVm::currentEnv();
  if (!env) {
    engine::logMessage(engine::LogPriority::Error, "jni-test", "native thread not attached");
    return;
  }
  if (engine::JniVm::currentEnv() != env) failures.push_back("attached twice");
  if (JniLocalRef<jclass> direct(env, env->FindClass(kBridge)); direct) {
    failures.push_back("plain FindClass saw the bridge here, so the cache is not being tested");
  }
  env->ExceptionClear();
  for (int i = 0; i < 100; ++i) {
    JniLocalRef<jstring> text = engine::utf8ToJstring(env, kReply);
    if (engine::jstringToUtf8(env, text.get()) != kReply) {
      failures.push_back("text changed on its way through Java");
      break;
    }
  }
  send("native thread:" + std::string(kReply), failures);
  sendChecks("native thread", failures);
}

// The Java thread found RoundTrip through the FindClass fallback; the cache keeps it for
// threads whose class loader could not find it.
void onSecondNativeThread() {
  Failures failures;
  if (callUpper("x", failures) != "X") failures.push_back("RoundTrip.upper gave the wrong text");
  sendChecks("second native thread", failures);
}

void onJavaThread(JNIEnv* env, jstring message) {
  Failures failures;
  const std::string received = engine::jstringToUtf8(env, message);
  if (received != kExpectedSent) failures.push_back("received other bytes than sent");
  if (!engine::JniVm::isAvailable()) failures.push_back("no Java VM cached");
  if (engine::JniVm::currentEnv() != env) failures.push_back("another env for the Java thread");
  checkMissing(env, "jnitest/NoSuchClass", "anything", failures);
  checkMissing(env, kBridge, "noSuchMethod", failures);
  if (callUpper("cr\u00e8me", failures) != "CR\u00c8ME") {
    failures.push_back("RoundTrip.upper gave the wrong text");
  }
  send("echo:" + received, failures);
  send("reply:" + std::string(kReply), failures);
  sendChecks("java thread", failures);
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_jnitest_Bridge_sendToNative(JNIEnv* env, jclass,
                                                                   jstring message) {
  std::thread(onFirstNativeThread).join();
  onJavaThread(env, message);
  std::thread(onSecondNativeThread).join();
}
