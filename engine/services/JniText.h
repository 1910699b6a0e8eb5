#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/services/JniLocalRef.h"

namespace engine {

// Text between Java strings and UTF-8, exact for every character. It goes through UTF-16
// (GetStringRegion / NewString) rather than JNI's "modified UTF-8", which writes U+0000 as
// two bytes and a character outside the BMP as two three-byte surrogate halves, and which
// NewStringUTF may reject from a real UTF-8 text. Invalid input (a malformed UTF-8 sequence,
// an unpaired surrogate) becomes U+FFFD, one for each maximal invalid part.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// A null string gives "".
std::string jstringToUtf8(JNIEnv* env, jstring text);
// Null (logged, the Java exception cleared) when the VM cannot make the string.
JniLocalRef<jstring> utf8ToJstring(JNIEnv* env, std::string_view text);

}  // namespace engine
