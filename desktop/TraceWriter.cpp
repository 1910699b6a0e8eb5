/*
 * Writes events as lines of compact JSON. record converts typed fields with jsonValue and passes
 * the object on to recordObject, which adds the stamp, writes the line and flushes it. JSON
 * references travel along this path: jsonText and jsonValue return new ones and recordObject
 * releases the object it is given. Each writer puts back the sink it replaced, so nested writers
 * must be destroyed in reverse order of creation.
 */
#include "desktop/TraceWriter.h"

#include <jansson.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/scene/SceneManager.h"

namespace runner {

namespace {
// Enough digits for every double to read back as itself, and few enough that times rounded to
// the millisecond print as they were written (0.033, not 0.033000000000000002).
constexpr size_t kRealDigits = 15;
constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts there; 0 when none does.
size_t utf8SequenceLength(const std::string& text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint32_t codePoint = 0;
  // The leading one bits of the first byte give the length, and the bits after them start the code
  // point.
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text counts as malformed, which also keeps the loop
  // below inside the string.
  if (at + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and then 0x20AC.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and code points past Unicode are not UTF-8 either.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table is indexed by length. C0 80 decodes to 0 with length 2, which is below 0x80 and so
  // is refused as overlong.
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}
}  // namespace

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<TraceWriter>(new TraceWriter(file, path));
}

TraceWriter::TraceWriter(FILE* file, std::string path)
    : file_(file), path_(std::move(path)), previous_(engine::traceSink()) {
  engine::setTraceSink(this);
}

TraceWriter::~TraceWriter() {
  // Taken out of service before the file closes, so no event is sent to a closed file.
  engine::setTraceSink(previous_);
  std::fclose(file_);
}

void TraceWriter::record(const std::string& kind, const std::vector<engine::TraceField>& fields) {
  json_t* object = json_object();
  for (const auto& [name, value] : fields)
    json_object_set_new(object, name.c_str(), jsonValue(value));
  recordObject(kind, object);
}

void TraceWriter::recordObject(const std::string& kind, json_t* fields) {
  const engine::SceneManager& manager = engine::SceneManager::instance();
  json_t* event = json_object();
  json_object_set_new(event, "t", json_real(std::round(manager.time() * 1000) / 1000));
  json_object_set_new(event, "frame", json_integer(static_cast<json_int_t>(manager.frameCount())));
  json_object_set_new(event, "kind", jsonText(kind));
  // The update overwrites members of the same name, so a field called "t", "frame" or "kind" would
  // replace the stamp. The event takes its own references to the values, which lets fields be
  // released next.
  json_object_update(event, fields);
  json_decref(fields);
  const std::string line = compactJson(event);
  json_decref(event);
  // A run that ends abnormally still leaves every event before the end on disk.
  const bool written = std::fputs(line.c_str(), file_) != EOF && std::fputc('\n', file_) != EOF &&
                       std::fflush(file_) == 0;
  // Keeps the first failure only; later events are still attempted.
  if (!written && failure_.empty())
    failure_ = "the trace " + path_ + " could not be written in full: " + std::strerror(errno);
}

std::string compactJson(const json_t* value) {
  char* text = json_dumps(value, JSON_COMPACT | JSON_REAL_PRECISION(kRealDigits));
  // json_dumps returns null when it fails, for instance on a bare string or number, as
  // JSON_ENCODE_ANY is not set.
  if (!text) return "null";
  std::string line(text);
  std::free(text);
  return line;
}

json_t* jsonText(const std::string& text) {
  // json_stringn refuses text that is not valid UTF-8, so the slower cleaning below runs only when
  // it is needed.
  if (json_t* valid = json_stringn(text.data(), text.size())) return valid;
  std::string cleaned;
  for (size_t at = 0; at < text.size();) {
    const size_t length = utf8SequenceLength(text, at);
    if (length == 0) {
      cleaned += kReplacementCharacter;
      // Moves on by a single byte, so good text right after a bad byte survives: 61 E2 62 becomes
      // "a", U+FFFD, "b".
      ++at;
    } else {
      cleaned.append(text, at, length);
      at += length;
    }
  }
  return json_stringn(cleaned.data(), cleaned.size());
}

json_t* jsonValue(const engine::TraceValue& value) {
  struct Converter {
    json_t* operator()(const std::string& text) const { return jsonText(text); }
    json_t* operator()(int64_t number) const { return json_integer(number); }
    json_t* operator()(double number) const {
      // JSON has no infinities or NaN; the text says what it was.
      return std::isfinite(number) ? json_real(number)
                                   : json_string(std::isnan(number) ? "nan"
                                                 : number > 0       ? "inf"
                                                                    : "-inf");
    }
    json_t* operator()(bool flag) const { return json_boolean(flag); }
  };
  // The overload is picked by the exact type held, so a bool is written as true or false and not
  // as a number.
  return std::visit(Converter{}, value);
}

}  // namespace runner
