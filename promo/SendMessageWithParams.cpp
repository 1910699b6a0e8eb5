/*
 * Builds a compact JSON envelope from a name and optional parameters, then hands it to Java when a
 * virtual machine is available and to the installed PlatformSide otherwise. Empty text from
 * composePlatformMessage means there is nothing to send and ends the call. The envelope uses the
 * same two keys that handleNativeCall reads.
 */
#include "promo/SendMessageWithParams.h"

#include <jansson.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/services/JniClassPreload.h"
#include "engine/services/JniStaticMethod.h"
#include "engine/services/JniText.h"
#include "engine/services/JniVm.h"
#include "promo/JsonConversion.h"
#include "promo/PlatformSide.h"

namespace {
constexpr const char* kHelperClassName = "com/vexmorrow/TumbleberryGala/AndroidNDKHelper";
const engine::JniClassPreload kHelperClass{kHelperClassName};

void sendToJava(const std::string& text) {
  auto receiver =
      engine::JniStaticMethod::find(kHelperClassName, "RecieveCppMessage", "(Ljava/lang/String;)V");
  // Without the Java method the message is dropped here; it does not fall back to the
  // PlatformSide.
  if (!receiver.found) return;
  auto javaText = engine::utf8ToJstring(receiver.env, text);
  if (!javaText) return;
  receiver.env->CallStaticVoidMethod(receiver.classRef, receiver.method, javaText.get());
  // A Java exception must not stay pending into the next JNI call of the game loop.
  if (receiver.env->ExceptionCheck()) {
    receiver.env->ExceptionDescribe();
    receiver.env->ExceptionClear();
  }
}
}  // namespace

std::string composePlatformMessage(const std::string& name, engine::Ref* params) {
  if (name.empty()) return {};
  json_t* nameValue = json_string(name.c_str());
  if (!nameValue) {
    engine::logMessage(engine::LogPriority::Error, "bridge",
                       "message name is not UTF-8; nothing sent");
    return {};
  }
  json_t* envelope = json_object();
  json_object_set_new(envelope, "calling_method_name", nameValue);
  if (params) {
    // Parameters that convert to null leave the key out altogether, so a receiver has to expect an
    // envelope with only a name.
    if (json_t* converted = jsonFromObject(params)) {
      json_object_set_new(envelope, "calling_method_params", converted);
    }
  }
  char* dumped = json_dumps(envelope, JSON_COMPACT | JSON_ENSURE_ASCII);
  json_decref(envelope);
  std::string text = dumped ? dumped : "";
  // json_dumps leaves its buffer to the caller, so it is freed once copied; freeing null does
  // nothing.
  std::free(dumped);
  return text;
}

extern "C" void SendMessageWithParams(const std::string& name, engine::Ref* params) {
  std::string text = composePlatformMessage(name, params);
  if (text.empty()) return;
  if (engine::JniVm::isAvailable()) {
    sendToJava(text);
  } else {
    sendToPlatform(text);
  }
}
