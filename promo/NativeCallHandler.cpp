/*
 * Parses an incoming JSON envelope and passes its method name and parameters to NDKHelper, the JNI
 * entry only converting the Java string first.
 */
#include "promo/NativeCallHandler.h"

#include <jansson.h>

#include <cstdio>

#include "engine/services/JniText.h"
#include "promo/NDKHelper.h"

void handleNativeCall(const std::string& envelope) {
  json_error_t error;
  json_t* document = json_loadb(envelope.data(), envelope.size(), 0, &error);
  if (!document) {
    std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
    return;
  }
  // Both values are borrowed from the document, so it is released only after the dispatch. A
  // missing name arrives as null and is ignored there.
  NDKHelper::HandleMessage(json_object_get(document, "calling_method_name"),
                           json_object_get(document, "calling_method_params"));
  json_decref(document);
}

extern "C" JNIEXPORT void JNICALL
Java_com_vexmorrow_TumbleberryGala_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jclass,
                                                                         jstring envelope) {
  handleNativeCall(engine::jstringToUtf8(env, envelope));
}
