/*
 * Converts text both ways by decoding one code point at a time and encoding it again in the other
 * form. The two pure converters, utf8ToUtf16 and utf16ToUtf8, share the append helpers and hold no
 * state. The two JNI functions wrap them: each copies the UTF-16 units through a jchar buffer, so
 * no pointer into a Java string is held and nothing has to be released.
 */
#include "engine/services/JniText.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to U+10FFFF. Above the BMP, the 20 bits left after subtracting 0x10000
// are split in two: U+1F600 leaves 0xF600, whose upper ten bits (0x3D) give 0xD83D and lower ten
// (0x200) give 0xDE00.
void appendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  codePoint -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

// Each trailing byte carries six bits under the marker 0x80, and the lead byte takes what remains:
// U+20AC becomes E2 82 AC. Surrogates are not checked here, so the caller has to filter them out
// first.
void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// How a lead byte starts a sequence: its length and the range its second byte must fall in,
// which is what rules out overlong forms, surrogates and code points past U+10FFFF.
struct LeadByte {
  int length;
  uint8_t secondLow;
  uint8_t secondHigh;
};

// The order matters: 0xED must be tested before the range E1 to EF, which contains it. Length 0
// marks bytes that cannot start a sequence: stray continuation bytes, C0 and C1, and F5 upward.
LeadByte classify(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result: one byte yields at most one unit, and a four-byte sequence yields
  // two.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const LeadByte kind = classify(lead);
    if (kind.length == 0) {
      appendUtf16(out, kReplacement);
      ++i;
      continue;
    }
    // The shift keeps just the payload bits of the lead: mask 0x1F for length 2, 0x0F for 3 and
    // 0x07 for 4.
    char32_t codePoint = lead & (0x7F >> kind.length);
    int used = 1;
    for (; used < kind.length && i + used < text.size(); ++used) {
      const auto next = static_cast<uint8_t>(text[i + used]);
      const uint8_t low = used == 1 ? kind.secondLow : 0x80;
      const uint8_t high = used == 1 ? kind.secondHigh : 0xBF;
      // The offending byte is not counted in used, so the outer loop looks at it afresh. In E2 82
      // 41 the first two bytes become one U+FFFD and the 41 still comes out as "A".
      if (next < low || next > high) break;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    appendUtf16(out, used == kind.length ? codePoint : kReplacement);
    i += used;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // falls through to the replacement. D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
    // U+1F600.
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

std::string jstringToUtf8(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  if (length <= 0) return {};
  std::vector<jchar> units(static_cast<size_t>(length));
  env->GetStringRegion(text, 0, length, units.data());
  return utf16ToUtf8(std::u16string(units.begin(), units.end()));
}

JniLocalRef<jstring> utf8ToJstring(JNIEnv* env, std::string_view text) {
  if (!env) return {};
  const std::u16string converted = utf8ToUtf16(text);
  // NewString takes a signed jsize, so a longer text would overflow in the cast below.
  if (converted.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) {
    logMessage(LogPriority::Error, "jni", "text of %zu bytes is too long for a Java string",
               text.size());
    return {};
  }
  // One unit more than needed, so the pointer is never null, even for an empty text.
  std::vector<jchar> units(converted.begin(), converted.end());
  units.push_back(0);
  // The length passed leaves out the extra unit, so it does not become part of the string.
  jstring made = env->NewString(units.data(), static_cast<jsize>(converted.size()));
  if (!made) {
    // A failed NewString leaves an exception pending, and most JNI calls are not allowed until it
    // is cleared.
    env->ExceptionClear();
    logMessage(LogPriority::Error, "jni", "cannot make a Java string of %zu bytes", text.size());
    return {};
  }
  return JniLocalRef<jstring>(env, made);
}

}  // namespace engine
