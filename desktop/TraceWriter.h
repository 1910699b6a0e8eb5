#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceTrace.h"

typedef struct json_t json_t;

namespace runner {

// The run's trace: one JSON object a line, stamped with the scene manager's game time (to the
// millisecond) and frame count, so that a replay writes the same bytes every time. Installs
// itself as the services' trace sink while it lives. Game-loop thread only.
class TraceWriter : public engine::TraceSink {
 public:
  // Null (with the reason in error) when the file cannot be written.
  static std::unique_ptr<TraceWriter> open(const std::string& path, std::string& error);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void record(const std::string& kind, const std::vector<engine::TraceField>& fields) override;
  // One event whose fields are the members of the object; takes the reference.
  void recordObject(const std::string& kind, json_t* fields);
  // Why an event could not be written (a full disk...); empty while every one was.
  const std::string& failure() const { return failure_; }

 private:
  TraceWriter(FILE* file, std::string path);

  FILE* file_;
  std::string path_;
  std::string failure_;
  engine::TraceSink* previous_;
};

// A JSON string for any bytes: each byte that is not part of UTF-8 becomes U+FFFD.
json_t* jsonText(const std::string& text);
json_t* jsonValue(const engine::TraceValue& value);
// One line of compact JSON; reals keep enough digits to read back as themselves.
std::string compactJson(const json_t* value);

}  // namespace runner
